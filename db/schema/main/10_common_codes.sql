-- Common code table: small code lists and single settings, one row per code
-- of a group. Maintained outside the program, read everywhere.
CREATE TABLE J104 (
  JOBCDE VARCHAR(10) NOT NULL COMMENT 'group, e.g. C-025',
  CDEKEY VARCHAR(20) NOT NULL COMMENT 'code within the group',
  CDENME VARCHAR(200) NOT NULL DEFAULT '' COMMENT 'name, or the value of a setting group',
  JOBNME VARCHAR(50) NOT NULL DEFAULT '' COMMENT 'group name or sub-kind',
  TONJAE VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'Y = in use',
  NOUSES VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'N = may be chosen',
  REMARK VARCHAR(200) NOT NULL DEFAULT '',
  REMAR2 VARCHAR(200) NOT NULL DEFAULT '',
  REMAR3 VARCHAR(200) NOT NULL DEFAULT '',
  REMAR4 VARCHAR(200) NOT NULL DEFAULT '',
  REMAR5 VARCHAR(200) NOT NULL DEFAULT '',
  REMAR6 VARCHAR(200) NOT NULL DEFAULT '',
  SORTKY VARCHAR(10) NOT NULL DEFAULT '' COMMENT 'display order within the group',
  PRIMARY KEY (JOBCDE, CDEKEY)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
