-- Waybill entry: the manual number ranges and the companion rows a waybill's
-- delete takes along. The waybills themselves (L111) and their progress rows
-- (L222) are in 40_delivery_data.sql.

-- Ranges of pre-printed manual waybill numbers handed out to employees
-- (agencies, agency staff, pickup staff); written by the ranges screen, read by
-- the manual waybill entry (ENDCHK '사') and by generation (a customer's range,
-- ENDCHK 'Y'). Bounds hold the leading digits of the numbers, normally the
-- first 11 (the 12-digit number without its check digit).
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
