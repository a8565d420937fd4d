-- Accidents and claims of waybills.

-- Accident reception, at most one per waybill.
CREATE TABLE G333 (
  DUNCDE VARCHAR(20) NOT NULL,
  ADDDAT VARCHAR(8) NOT NULL DEFAULT '' COMMENT 'reception date',
  KORNME VARCHAR(50) NOT NULL DEFAULT '' COMMENT 'receiving user',
  CUSCDE VARCHAR(20) NOT NULL DEFAULT '',
  GIPJUM VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'pickup branch',
  PUMRMK VARCHAR(1000) NOT NULL DEFAULT '' COMMENT 'item description',
  PRIMARY KEY (DUNCDE)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Claim of a waybill; confirmed once ENDDAT is set or CLIEND is 'Y' (either case).
CREATE TABLE L118 (
  DUNCDE VARCHAR(20) NOT NULL,
  CUSCDE VARCHAR(20) NOT NULL DEFAULT '',
  ENDDAT VARCHAR(8) NOT NULL DEFAULT '' COMMENT 'closing date, empty while open',
  CLIEND VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'closed flag',
  CLIHAP BIGINT NOT NULL DEFAULT 0 COMMENT 'claim amount',
  PRIMARY KEY (DUNCDE),
  KEY L118_ENDDAT (ENDDAT, CUSCDE)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
