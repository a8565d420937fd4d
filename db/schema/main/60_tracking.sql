-- What the tracking and delivery inquiries read besides the delivery data.

-- The Hanjin contract code a waybill was registered under, at most one row each.
CREATE TABLE L111_HJ (
  DUNCDE VARCHAR(20) NOT NULL,
  HJCODE VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'Hanjin contract code',
  PRIMARY KEY (DUNCDE)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The delivery data inquiry's order within a receipt-date range: its first
-- page is read off the index instead of sorting the whole range. The pickup
-- kind last: its count by receipt dates and kind reads the index alone.
CREATE INDEX L111_RECEIPT_ORDER ON L111 (ADDDAT, CUSCDE, ADMCHH, ADMSER, DUNCDE, PIKCHK);

-- The multi-condition search by receiver telephone: the number is matched
-- anywhere, so its test runs on these entries within the date range and only
-- the matching waybills are read.
CREATE INDEX L111_ADDTEL ON L111 (ADDDAT, OWNTEL, MODTEL);
