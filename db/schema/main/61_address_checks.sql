-- Address reference tables the row checks of the generation read, filled
-- outside the program: area names per zip prefix, the province of a city,
-- road-name addresses and the roads of the postal ferry surcharge. The zip
-- table J701 and the zone zips J711 are in 32_zip_codes.sql and 31_routing.sql.

-- Area names per first three digits of a zip: province short form, city or
-- district and area, separated by blanks.
CREATE TABLE J803 (
  ZIPCDE VARCHAR(3) NOT NULL COMMENT 'first three digits of a zip',
  ZIPADD VARCHAR(100) NOT NULL DEFAULT '',
  KEY J803_ZIPCDE (ZIPCDE)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The province of a city name, for addresses that begin with the city.
CREATE TABLE J804 (
  CITYNM VARCHAR(30) NOT NULL,
  DOONME VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'province short form',
  PRIMARY KEY (CITYNM)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Road-name addresses: province short form, city or district (a city with
-- districts and the district separated by one blank), town and road.
CREATE TABLE J832 (
  DOONME VARCHAR(20) NOT NULL DEFAULT '',
  GUNNME VARCHAR(40) NOT NULL DEFAULT '',
  DONGNM VARCHAR(30) NOT NULL DEFAULT '',
  DORNME VARCHAR(60) NOT NULL DEFAULT '',
  KEY J832_ROAD (DOONME, DORNME)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Roads per zip whose postal rows carry the customer's ferry surcharge.
CREATE TABLE J834 (
  ZIPCDE VARCHAR(6) NOT NULL,
  DORNME VARCHAR(60) NOT NULL,
  PRIMARY KEY (ZIPCDE, DORNME)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
