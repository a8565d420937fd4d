-- Approval titles printed on reports, up to ten per report id (JOBCDE).
CREATE TABLE J105 (
  JOBCDE VARCHAR(10) NOT NULL COMMENT 'report id',
  CDEKEY VARCHAR(4) NOT NULL COMMENT 'position',
  CDENME VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'title',
  PRIMARY KEY (JOBCDE, CDEKEY)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
