-- The company and its calendar.

-- The company: one row; its name heads the organisation chart.
CREATE TABLE J101 (
  BUBNME VARCHAR(50) NOT NULL DEFAULT '' COMMENT 'company name'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Calendar, one row per day, written a year at a time by the calendar
-- generation; the holiday registration changes the day kind, its name and its
-- calculation class. CALDAT is YYYYMMDD with the year as typed.
CREATE TABLE J107 (
  CALDAT VARCHAR(8) NOT NULL,
  YOILCD INT NOT NULL DEFAULT 0 COMMENT 'weekday, 1 Sunday to 7 Saturday',
  KSYOIL VARCHAR(10) NOT NULL DEFAULT '' COMMENT 'Korean weekday name',
  USYOIL VARCHAR(10) NOT NULL DEFAULT '' COMMENT 'English weekday name',
  JULDAT INT NOT NULL DEFAULT 0 COMMENT 'day number, 2000-01-01 is 1',
  JULPRD INT NOT NULL DEFAULT 0 COMMENT 'productive-day count',
  SUMTYP VARCHAR(2) NOT NULL DEFAULT '' COMMENT 'day kind: 1 weekday, 2 Sunday, 4 Saturday',
  SUMNME VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'name of the day kind, e.g. the holiday',
  SUMNUM INT NOT NULL DEFAULT 0 COMMENT 'calculation class: 0 weekday, 2 Sunday, 1 Saturday',
  PRIMARY KEY (CALDAT)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
