-- Office-entered scans, queued for the scanning side, which consumes them;
-- nothing in the program reads them back. COINFO 'P' marks rows of this program.
CREATE TABLE P400 (
  UPPGBN VARCHAR(2) NOT NULL DEFAULT '' COMMENT 'scan kind group',
  DUNCDE VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'waybill number',
  DEFGB1 VARCHAR(2) NOT NULL DEFAULT '' COMMENT 'sub-kind or reason class',
  DEFGB2 VARCHAR(2) NOT NULL DEFAULT '' COMMENT 'detail code',
  SABUNN VARCHAR(16) NOT NULL DEFAULT '' COMMENT 'work employee',
  SCNDAT VARCHAR(8) NOT NULL DEFAULT '' COMMENT 'scan date YYYYMMDD',
  SCNTIM VARCHAR(6) NOT NULL DEFAULT '' COMMENT 'scan time HHMM',
  JNGDAT VARCHAR(8) NOT NULL DEFAULT '' COMMENT 'processing date',
  JNGTIM VARCHAR(6) NOT NULL DEFAULT '' COMMENT 'processing time',
  COINFO VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'origin mark',
  KEY P400_DUNCDE (DUNCDE)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
