-- Rights templates of the users screen (J104 groups G-001 C/S staff, G-002
-- agencies): one row per catalogue node to grant, CDEKEY its PRONUM and
-- CDENME its name without blanks, as the tree grants them. They follow the
-- catalogue's groups, so a screen appended under one is in the template.
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME, TONJAE, NOUSES)
SELECT 'G-001', PRONUM, REPLACE(PRONME, ' ', ''), 'CS직원 권한', 'Y', 'N' FROM J130
 WHERE USEGBN = 'Y' AND (PRONUM LIKE '30%' OR PRONUM LIKE '60%' OR PRONUM LIKE '80%' OR PRONUM IN ('90', '9010'));
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME, TONJAE, NOUSES)
SELECT 'G-002', PRONUM, REPLACE(PRONME, ' ', ''), '대리점 권한', 'Y', 'N' FROM J130
 WHERE USEGBN = 'Y' AND (PRONUM LIKE '20%' OR PRONUM LIKE '30%' OR PRONUM LIKE '40%' OR PRONUM LIKE '60%'
                         OR PRONUM IN ('90', '9010'));
