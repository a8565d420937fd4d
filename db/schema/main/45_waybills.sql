-- Waybill entry: the companion rows a waybill's delete takes along. The
-- waybills themselves (L111) and their progress rows (L222) are in
-- 40_delivery_data.sql, the manual number ranges (J126) in 60_generation.sql.

-- Trunk and terminal dates of a waybill, kept by the scanning side.
CREATE TABLE L110 (
  DUNCDE VARCHAR(20) NOT NULL,
  GANDAT VARCHAR(8) NOT NULL DEFAULT '' COMMENT 'trunk loading date',
  TRWDAT VARCHAR(8) NOT NULL DEFAULT '' COMMENT 'terminal arrival date',
  BAEDAT VARCHAR(8) NOT NULL DEFAULT '' COMMENT 'pickup date as the history gives it',
  KEY L110_DUNCDE (DUNCDE)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- History rows of a waybill kept by the scanning side (HISGBN '05' pickup).
CREATE TABLE L115 (
  DUNCDE VARCHAR(20) NOT NULL,
  HISDAT VARCHAR(8) NOT NULL DEFAULT '',
  HISGBN VARCHAR(4) NOT NULL DEFAULT '',
  SABUNN VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'employee, L101',
  KEY L115_DUNCDE (DUNCDE, HISGBN)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Return-pickup rows of a waybill kept by the scanning side.
CREATE TABLE L223 (
  DUNCDE VARCHAR(20) NOT NULL,
  KEY L223_DUNCDE (DUNCDE)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Further companion rows of a waybill by its key, removed with it.
CREATE TABLE L113 (
  ADDDAT VARCHAR(8) NOT NULL,
  DUNCDE VARCHAR(20) NOT NULL,
  KEY L113_KEY (ADDDAT, DUNCDE)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
