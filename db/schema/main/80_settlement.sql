-- Settlement: the settled figures of a month's rounds, and the dated cost
-- lines entered by hand. Every column has a default, so writers name only what
-- they know; amounts are BIGINT, so a month of them sums without overflow.

-- Settlement rows, one per round, pickup date, customer, courier and box type.
-- INDEXK is the settlement month "YYYYMM" followed by the round (1 to 9); the
-- periods of the rounds are J733's. No screen writes these rows.
CREATE TABLE L111_JN3 (
  INDEXK VARCHAR(7) NOT NULL COMMENT 'settlement month YYYYMM and round',
  GIPDAT VARCHAR(8) NOT NULL COMMENT 'pickup date',
  CUSCDE VARCHAR(13) NOT NULL COMMENT 'customer, L003',
  TAKCDE VARCHAR(4) NOT NULL DEFAULT '' COMMENT 'courier, J104 C-025',
  BOXTYP VARCHAR(2) NOT NULL DEFAULT '' COMMENT 'box type, J104 B-021',
  BIZSAB VARCHAR(16) NOT NULL DEFAULT '' COMMENT 'sales agency, L101.SABUNN',
  GIPSAB VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'pickup agency, L101.SABUNN',
  CHLSIN INT NOT NULL DEFAULT 0 COMMENT 'credit shipments',
  SINDAN INT NOT NULL DEFAULT 0 COMMENT 'shipment unit price',
  SINAMT BIGINT NOT NULL DEFAULT 0 COMMENT 'credit shipment amount',
  CHLCHK INT NOT NULL DEFAULT 0 COMMENT 'collect shipments',
  BANSIN INT NOT NULL DEFAULT 0 COMMENT 'prepaid returns',
  BANCHK INT NOT NULL DEFAULT 0 COMMENT 'collect returns',
  BANDAN INT NOT NULL DEFAULT 0 COMMENT 'return unit price',
  BANAMT BIGINT NOT NULL DEFAULT 0 COMMENT 'collect return amount',
  AIRQTY INT NOT NULL DEFAULT 0 COMMENT 'parcels with the air surcharge',
  AIRAMT BIGINT NOT NULL DEFAULT 0 COMMENT 'air surcharge',
  DOOQTY INT NOT NULL DEFAULT 0 COMMENT 'parcels with the ferry surcharge',
  DOOAMT BIGINT NOT NULL DEFAULT 0 COMMENT 'ferry surcharge',
  GIPSUW INT NOT NULL DEFAULT 0 COMMENT 'pickup commission per parcel',
  BIZSUW INT NOT NULL DEFAULT 0 COMMENT 'sales commission per parcel',
  BOOAMT INT NOT NULL DEFAULT 0 COMMENT 'social-agreement cost per parcel',
  PRIMARY KEY (INDEXK, GIPDAT, CUSCDE, TAKCDE, BOXTYP),
  KEY L111_JN3_CUSCDE (CUSCDE, INDEXK),
  KEY L111_JN3_BIZSAB (BIZSAB, INDEXK)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Cost lines of a date: L500 other costs billed by the head office, L501 other
-- costs paid out, L503 returns settled by hand (with their quantity). A line is
-- its date and its serial within the date, from 1.
CREATE TABLE L500 (
  BALDAT VARCHAR(8) NOT NULL COMMENT 'date of the cost',
  BALSLN INT NOT NULL COMMENT 'serial within the date',
  CUSCDE VARCHAR(13) NOT NULL DEFAULT '' COMMENT 'customer, L003',
  BALAMT BIGINT NOT NULL DEFAULT 0 COMMENT 'amount',
  REMARK VARCHAR(200) NOT NULL DEFAULT '',
  PRIMARY KEY (BALDAT, BALSLN),
  KEY L500_CUSCDE (CUSCDE, BALDAT)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE L501 (
  BALDAT VARCHAR(8) NOT NULL COMMENT 'date of the cost',
  BALSLN INT NOT NULL COMMENT 'serial within the date',
  CUSCDE VARCHAR(13) NOT NULL DEFAULT '' COMMENT 'customer, L003',
  BALAMT BIGINT NOT NULL DEFAULT 0 COMMENT 'amount',
  REMARK VARCHAR(200) NOT NULL DEFAULT '',
  PRIMARY KEY (BALDAT, BALSLN),
  KEY L501_CUSCDE (CUSCDE, BALDAT)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE L503 (
  BALDAT VARCHAR(8) NOT NULL COMMENT 'date of the returns',
  BALSLN INT NOT NULL COMMENT 'serial within the date',
  CUSCDE VARCHAR(13) NOT NULL DEFAULT '' COMMENT 'customer, L003',
  ORDQTY INT NOT NULL DEFAULT 0 COMMENT 'returns settled',
  BALAMT BIGINT NOT NULL DEFAULT 0 COMMENT 'amount',
  REMARK VARCHAR(200) NOT NULL DEFAULT '',
  PRIMARY KEY (BALDAT, BALSLN),
  KEY L503_CUSCDE (CUSCDE, BALDAT)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The settlement key of a waybill (month and round, as INDEXK of L111_JN3),
-- set by the settlement run; empty until the waybill is settled.
ALTER TABLE L111
  ADD COLUMN INDEXK VARCHAR(7) NOT NULL DEFAULT '' COMMENT 'settlement month YYYYMM and round',
  ADD KEY L111_INDEXK (INDEXK, CUSCDE);
