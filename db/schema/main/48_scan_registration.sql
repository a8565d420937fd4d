-- Parcels that reached a terminal under a number or customer the system did
-- not know. Filled outside the program; the trunk loading screen lists the
-- day's unassigned ones and exports the whole day.
CREATE TABLE M008 (
  INPDAT VARCHAR(8) NOT NULL DEFAULT '' COMMENT 'arrival date YYYYMMDD',
  TLRCDE VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'terminal',
  DUNCDE VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'waybill number, L111.DUNCDE',
  CUSCDE VARCHAR(20) NULL DEFAULT NULL COMMENT 'customer; NULL or ''미등록'' while none is assigned',
  WIPGBN VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'fare class, J104 C-010',
  PRIMARY KEY (INPDAT, TLRCDE, DUNCDE),
  KEY M008_DUNCDE (DUNCDE)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Other names a customer's parcels arrive under, with the pickup agency that
-- serves them.
CREATE TABLE M006 (
  CUSCDE VARCHAR(20) NOT NULL COMMENT 'customer, L003.CUSCDE',
  CUSNM2 VARCHAR(100) NOT NULL DEFAULT '' COMMENT 'the other name',
  GIPSAB VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'pickup agency, L101.SABUNN',
  PRIMARY KEY (CUSCDE, CUSNM2)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
