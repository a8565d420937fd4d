-- The demo company and its calendar for 2026, as the calendar generation
-- writes a year, with the public holidays entered on the holiday screen
-- (day kind 3, calculated as a Sunday).
INSERT INTO J101 (BUBNME) VALUES ('파벡스택배(주)');

INSERT INTO J107 (CALDAT, YOILCD, KSYOIL, USYOIL, JULDAT, JULPRD, SUMTYP, SUMNUM)
WITH RECURSIVE d (day) AS (
  SELECT DATE '2026-01-01'
  UNION ALL SELECT day + INTERVAL 1 DAY FROM d WHERE day < DATE '2026-12-31'
)
SELECT DATE_FORMAT(day, '%Y%m%d'), DAYOFWEEK(day),
       ELT(DAYOFWEEK(day), '일', '월', '화', '수', '목', '금', '토'),
       ELT(DAYOFWEEK(day), 'SUN', 'MON', 'TUE', 'WED', 'THU', 'FRI', 'SAT'),
       DATEDIFF(day, DATE '2000-01-01') + 1, 0,
       CASE DAYOFWEEK(day) WHEN 1 THEN '2' WHEN 7 THEN '4' ELSE '1' END,
       CASE DAYOFWEEK(day) WHEN 1 THEN 2 WHEN 7 THEN 1 ELSE 0 END
FROM d;

UPDATE J107 SET SUMTYP = '3', SUMNUM = 2, SUMNME = CASE CALDAT
    WHEN '20260101' THEN '신정'
    WHEN '20260216' THEN '설날연휴'
    WHEN '20260217' THEN '설날'
    WHEN '20260218' THEN '설날연휴'
    WHEN '20260302' THEN '삼일절 대체휴일'
    WHEN '20260505' THEN '어린이날'
    WHEN '20260525' THEN '부처님오신날 대체휴일'
    WHEN '20260817' THEN '광복절 대체휴일'
    WHEN '20260924' THEN '추석연휴'
    WHEN '20260925' THEN '추석'
    WHEN '20260926' THEN '추석연휴'
    WHEN '20261005' THEN '개천절 대체휴일'
    WHEN '20261009' THEN '한글날'
    WHEN '20261225' THEN '성탄절'
  END
WHERE CALDAT IN ('20260101', '20260216', '20260217', '20260218', '20260302', '20260505', '20260525',
                 '20260817', '20260924', '20260925', '20260926', '20261005', '20261009', '20261225');
