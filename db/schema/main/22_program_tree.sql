-- The program catalogue the main form builds its tree from, and the programs
-- granted to each user. The catalogue's rows are installation data; the
-- client writes none.

-- Program catalogue. PRONUM: two characters a level (a child's number starts
-- with its parent's, up to five levels); PROIDD: the program id of a screen
-- (the menu opens the class "Tf" + id) or GRP for a group; DISSER: display
-- order, a parent before its children.
CREATE TABLE J130 (
  PRONUM VARCHAR(10) NOT NULL COMMENT 'tree number',
  PRONME VARCHAR(50) NOT NULL DEFAULT '' COMMENT 'program or group name',
  PROIDD VARCHAR(10) NOT NULL DEFAULT '' COMMENT 'program id, or GRP',
  PRODSC VARCHAR(200) NOT NULL DEFAULT '' COMMENT 'description',
  USEGBN VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'Y: in use',
  DISSER INT NOT NULL DEFAULT 0 COMMENT 'display order',
  PRIMARY KEY (PRONUM),
  KEY J130_DISSER (DISSER)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Program grants: one row per user and granted catalogue node (a group or a
-- program, any level). Super users see every program in use without rows here.
CREATE TABLE J131 (
  USERID VARCHAR(25) NOT NULL,
  PRDLVL VARCHAR(10) NOT NULL COMMENT 'J130.PRONUM',
  PRDNME VARCHAR(50) NOT NULL DEFAULT '' COMMENT 'node name as granted, without blanks',
  PRIMARY KEY (USERID, PRDLVL)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
