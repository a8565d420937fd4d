-- Zip codes and their area names, filled outside the program. ZIPADD is the
-- province's short form, the city or district and the area, separated by blanks.
CREATE TABLE J701 (
  ZIPCDE VARCHAR(7) NOT NULL,
  ZIPADD VARCHAR(100) NOT NULL DEFAULT '',
  DOONME VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'province',
  GUNNME VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'city or district',
  DONGNM VARCHAR(30) NOT NULL DEFAULT '' COMMENT 'area',
  ADDRTL VARCHAR(50) NOT NULL DEFAULT '' COMMENT 'further area detail',
  KEY J701_ZIPCDE (ZIPCDE),
  KEY J701_ZIPADD (ZIPADD)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Area names of the delivery-area zip codes (five and six digits), filled
-- outside the program; ZIPADD is the address text searched by the inquiry.
CREATE TABLE J833 (
  ZIPCDE VARCHAR(6) NOT NULL,
  DOONME VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'province',
  GUNNME VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'city, county or district',
  DONGNM VARCHAR(30) NOT NULL DEFAULT '' COMMENT 'town',
  ZIPADD VARCHAR(100) NOT NULL DEFAULT '',
  PRIMARY KEY (ZIPCDE),
  KEY J833_ZIPADD (ZIPADD)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
