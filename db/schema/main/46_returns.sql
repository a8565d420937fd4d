-- Return parcels that come back to the office: one scan row per courier and
-- waybill number, added by the scan dialog and the workbook batch, corrected
-- and deleted in the warehousing list, listed by the return list report, and
-- the settlement periods whose latest end closes the older rows.

-- Return parcel scans.
CREATE TABLE M007 (
  TAKCUS VARCHAR(4) NOT NULL COMMENT 'courier code, J104 C-025',
  DUNCDE VARCHAR(20) NOT NULL COMMENT 'waybill number',
  GIPDAT VARCHAR(8) NOT NULL DEFAULT '' COMMENT 'arrival (pickup) date, server date of the scan',
  WIPGBN VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'fare class, J104 C-010: 1 prepaid, 2 collect',
  CUSCDE VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'customer, L003',
  YOOGUM DECIMAL(12,2) NOT NULL DEFAULT 0 COMMENT 'surcharge',
  SNDNME VARCHAR(100) NOT NULL DEFAULT '' COMMENT 'sender',
  ENTTME VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'entry stamp YYYYMMDD HH:MM:SS, workstation clock',
  BOXTYP VARCHAR(4) NOT NULL DEFAULT '' COMMENT 'box type of the return settlement, J104 B-021',
  BANDAN INT NOT NULL DEFAULT 0 COMMENT 'unit price of the return settlement',
  PRIMARY KEY (TAKCUS, DUNCDE),
  KEY M007_DUNCDE (DUNCDE),
  KEY M007_GIPDAT (GIPDAT),
  KEY M007_CUSCDE (CUSCDE, GIPDAT)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Settlement periods, kept by the settlement side: the rounds of a month
-- and the pickup dates each covers.
CREATE TABLE J733 (
  JUUMON VARCHAR(6) NOT NULL COMMENT 'settlement month YYYYMM',
  ADMCHH VARCHAR(2) NOT NULL COMMENT 'round within the month, 1 to 9',
  FRMDAT VARCHAR(8) NOT NULL DEFAULT '' COMMENT 'first pickup date of the round',
  TOODAT VARCHAR(8) NOT NULL DEFAULT '' COMMENT 'last pickup date of the round',
  BANGBN VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'Y: the returns are settled from M007',
  PRIMARY KEY (JUUMON, ADMCHH),
  KEY J733_TOODAT (TOODAT)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
