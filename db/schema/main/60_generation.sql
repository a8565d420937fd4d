-- Delivery data generation: what the order-file load and the order-row rules
-- read beside the customer and delivery tables, and the collected order rows
-- that receive the generated waybill numbers.

-- The customer's box types of the couriers that take one, and its courier
-- network; read by the load, the import and the generators.
ALTER TABLE L003
  ADD COLUMN CJBOXT VARCHAR(2) NOT NULL DEFAULT '' COMMENT 'box type of couriers 03 and 05; the load requires it',
  ADD COLUMN CJBOX2 VARCHAR(2) NOT NULL DEFAULT '' COMMENT 'box type of couriers 03 and 05 for collect rows',
  ADD COLUMN HYBOXT VARCHAR(2) NOT NULL DEFAULT '' COMMENT 'fixed box type of courier 06',
  ADD COLUMN HYNDAE VARCHAR(1) NOT NULL DEFAULT '' COMMENT '1: the courier gateway network 04, else 00',
  ADD COLUMN SUNUSE VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'Y: prepaid rows stay prepaid, else they are written as credit';

-- Ranges of pre-printed manual waybill numbers handed out to employees; a
-- range of a customer (CUSCDE) marked 'Y' is read by generation. Bounds hold
-- the leading digits of the numbers, normally the first 11.
CREATE TABLE J126 (
  SABUNN VARCHAR(20) NOT NULL COMMENT 'employee, L101.SABUNN',
  SLINEE INT NOT NULL COMMENT 'serial of the range within the employee',
  FRMSLN BIGINT NOT NULL DEFAULT 0 COMMENT 'first number',
  TOOSLN BIGINT NOT NULL DEFAULT 0 COMMENT 'last number',
  BULDAT VARCHAR(8) NOT NULL DEFAULT '' COMMENT 'issue date',
  ENDCHK VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'use mark: 사 for an employee''s range in use, Y for a customer''s',
  FR1SLN BIGINT NOT NULL DEFAULT 0 COMMENT 'next first number',
  TO1SLN BIGINT NOT NULL DEFAULT 0 COMMENT 'next last number',
  CUSCDE VARCHAR(13) NOT NULL DEFAULT '' COMMENT 'customer of a per-customer range',
  PRIMARY KEY (SABUNN, SLINEE),
  KEY J126_CUSCDE (CUSCDE)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- A courier's daily shipping quota per contract code, customer and day
-- (kept outside the program).
CREATE TABLE X005 (
  CJADDR VARCHAR(12) NOT NULL COMMENT 'contract code, L003.CJADDR',
  TAKCDE VARCHAR(4) NOT NULL COMMENT 'courier',
  YOOILL VARCHAR(8) NOT NULL COMMENT 'receipt date YYYYMMDD',
  CUSCDE VARCHAR(13) NOT NULL,
  USECHK VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'Y: in use',
  OUTQTY INT NOT NULL DEFAULT 0 COMMENT 'outgoing waybills allowed that day',
  PRIMARY KEY (CJADDR, TAKCDE, YOOILL, CUSCDE)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Zip codes where next-day delivery is expected to fail: the first row's list,
-- separated by "," (kept outside the program).
CREATE TABLE G111 (
  ZIPCDE TEXT NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Areas a courier does not serve until ENDDAT (kept outside the program).
CREATE TABLE J721 (
  TAKCDE VARCHAR(4) NOT NULL COMMENT 'courier',
  ZIPCDE VARCHAR(7) NOT NULL COMMENT 'zip code of the area',
  ENDDAT VARCHAR(8) NOT NULL DEFAULT '' COMMENT 'last day, YYYYMMDD',
  PRIMARY KEY (TAKCDE, ZIPCDE)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Order rows collected from customers' order files by the order-collection
-- service, which creates them; the program writes the generated waybill
-- numbers into the rows not uploaded yet.
CREATE TABLE L224 (
  CUSCDE VARCHAR(13) NOT NULL,
  INDEXK VARCHAR(50) NOT NULL COMMENT 'upload key, the order file''s column 업로드키',
  UPLOAD VARCHAR(1) NOT NULL DEFAULT 'N' COMMENT 'N: not uploaded yet',
  DUNCDE VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'waybill number',
  TAKCDE VARCHAR(4) NOT NULL DEFAULT '' COMMENT 'courier',
  PRIMARY KEY (CUSCDE, INDEXK)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The island zones of couriers 04 and 44: the generation charges the ferry fee for '9'.
ALTER TABLE J711
  ADD COLUMN GIPGUU VARCHAR(1) NOT NULL DEFAULT '' COMMENT '7 island without ferry fee, 9 ferry fee';

-- Order files the order-collection service stored for a customer (it creates
-- the rows); the generation of such a file (layout 900) sets DUNCHK.
CREATE TABLE J720 (
  CUSCDE VARCHAR(13) NOT NULL,
  FLDNME VARCHAR(500) NOT NULL COMMENT 'the order file, its full path as the file dialog returns it',
  DUNCHK VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'Y: waybill numbers were generated from the file',
  PRIMARY KEY (CUSCDE, FLDNME(191))
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
