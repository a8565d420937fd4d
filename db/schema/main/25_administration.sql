-- Administration periphery: the departments' default programs, the agencies'
-- business data, the externally assigned waybill blocks and the data-server
-- list of the login statistics.

-- Default programs of a department: a new staff login of the department gets
-- these catalogue nodes (J130.PRONUM) as its grants.
CREATE TABLE L00A (
  DPTCDE VARCHAR(10) NOT NULL COMMENT 'I102.DPTCDE',
  PRDLVL VARCHAR(10) NOT NULL COMMENT 'J130.PRONUM',
  PRIMARY KEY (DPTCDE, PRDLVL)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Business registration data and delivery unit prices of an agency (an L101
-- row of department 601). Text columns are as wide as their edits take.
CREATE TABLE G102 (
  SABUNN VARCHAR(16) NOT NULL COMMENT 'agency, L101.SABUNN',
  CUSNME VARCHAR(30) NOT NULL DEFAULT '' COMMENT 'business name',
  CUSNUM VARCHAR(25) NOT NULL DEFAULT '' COMMENT 'business registration number',
  OWNNME VARCHAR(12) NOT NULL DEFAULT '' COMMENT 'representative',
  JUMINN VARCHAR(25) NOT NULL DEFAULT '' COMMENT 'representative''s registration number',
  EUBTAE VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'business type',
  JONMOK VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'business item',
  CUSZIP VARCHAR(7) NOT NULL DEFAULT '' COMMENT 'zip code without "-"',
  CUSADD VARCHAR(70) NOT NULL DEFAULT '',
  CUSAD1 VARCHAR(54) NOT NULL DEFAULT '' COMMENT 'detail address',
  CUSTEL VARCHAR(16) NOT NULL DEFAULT '' COMMENT 'business phone, copied into L101.SABTEL',
  MODTEL VARCHAR(16) NOT NULL DEFAULT '',
  OPNDAT VARCHAR(8) NOT NULL DEFAULT '' COMMENT 'contract start YYYYMMDD',
  ENDDAT VARCHAR(8) NOT NULL DEFAULT '' COMMENT 'contract end YYYYMMDD',
  REMARK VARCHAR(200) NOT NULL DEFAULT '',
  SAAGBN VARCHAR(54) NOT NULL DEFAULT '' COMMENT 'business flag',
  IKKDAN BIGINT NOT NULL DEFAULT 0 COMMENT 'next-day delivery unit price',
  DANDAN BIGINT NOT NULL DEFAULT 0 COMMENT 'same-day delivery unit price',
  YAADAN BIGINT NOT NULL DEFAULT 0 COMMENT 'night same-day delivery unit price',
  BANDAN BIGINT NOT NULL DEFAULT 0 COMMENT 'return unit price',
  PRIMARY KEY (SABUNN)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Waybill-number blocks that customers received from outside; kept outside
-- the program, which only reads them. Bounds are the first 11 digits of a
-- waybill number, possibly written with "-".
CREATE TABLE J127 (
  DATANO INT NOT NULL COMMENT 'row number and sort key',
  CUSCDE VARCHAR(13) NOT NULL DEFAULT '',
  CUSNME VARCHAR(30) NOT NULL DEFAULT '',
  USECHK VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'Y: in use',
  STANUM VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'first number',
  ENDNUM VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'last number',
  MEMTXT VARCHAR(200) NOT NULL DEFAULT '',
  PRIMARY KEY (DATANO),
  KEY J127_CUSCDE (CUSCDE)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Data-server hosts of the installation; their distinct values number the
-- servers of the login statistics.
CREATE TABLE J001 (
  SVRIPP VARCHAR(30) NOT NULL DEFAULT '' COMMENT 'host as the login log writes it',
  KEY J001_SVRIPP (SVRIPP)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
