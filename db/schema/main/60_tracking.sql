-- Tables the tracking inquiries read beside the delivery data.

-- Order-sheet layouts of a customer, whose names the waybill search shows.
-- The customer tables own this table; the same definition here lets the
-- inquiries run on a database without them.
CREATE TABLE IF NOT EXISTS J117 (
  CUSCDE VARCHAR(13) NOT NULL,
  CUSSLN INT NOT NULL,
  LAYNME VARCHAR(30) NOT NULL DEFAULT '',
  REMARK VARCHAR(50) NOT NULL DEFAULT '',
  JOBTAB VARCHAR(10) NOT NULL DEFAULT '',
  TYPE01 VARCHAR(4) NOT NULL DEFAULT '' COMMENT 'waybill column',
  TYPE02 VARCHAR(4) NOT NULL DEFAULT '' COMMENT 'upload condition: consignee name',
  TYPE03 VARCHAR(4) NOT NULL DEFAULT '' COMMENT 'upload condition: consignee address 1',
  TYPE04 VARCHAR(4) NOT NULL DEFAULT '' COMMENT 'upload condition: consignee address 2',
  TYPE05 VARCHAR(4) NOT NULL DEFAULT '' COMMENT 'upload condition: consignee telephone',
  TYPE06 VARCHAR(4) NOT NULL DEFAULT '' COMMENT 'extra-fare column',
  TYPE07 VARCHAR(4) NOT NULL DEFAULT '' COMMENT 'upload condition: order number',
  PGAROO VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'Y: products listed across',
  GUUMSK VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'item separator',
  JNGBOK VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'Y: option line break',
  PRIMARY KEY (CUSCDE, CUSSLN)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
