-- Demo program grants. Each login gets the catalogue branches listed here: a
-- branch is a PRONUM, granting the node, everything under it and the groups
-- above it. '' grants the whole catalogue. The super user (admin) sees every
-- program in use without grants.
INSERT IGNORE INTO J131 (USERID, PRDLVL, PRDNME)
SELECT g.USERID, p.PRONUM, REPLACE(p.PRONME, ' ', '')
FROM (
  SELECT 'staff' AS USERID, '' AS BRANCH
  UNION ALL SELECT 'terminal', '30' UNION ALL SELECT 'terminal', '40'
  UNION ALL SELECT 'terminal', '50' UNION ALL SELECT 'terminal', '60' UNION ALL SELECT 'terminal', '9010'
  UNION ALL SELECT 'pickup', '30' UNION ALL SELECT 'pickup', '40'
  UNION ALL SELECT 'pickup', '50' UNION ALL SELECT 'pickup', '60' UNION ALL SELECT 'pickup', '9010'
  UNION ALL SELECT 'branch', '30' UNION ALL SELECT 'branch', '40'
  UNION ALL SELECT 'branch', '50' UNION ALL SELECT 'branch', '60' UNION ALL SELECT 'branch', '9010'
  UNION ALL SELECT 'agency', '20' UNION ALL SELECT 'agency', '30' UNION ALL SELECT 'agency', '40'
  UNION ALL SELECT 'agency', '60' UNION ALL SELECT 'agency', '70' UNION ALL SELECT 'agency', '80'
  UNION ALL SELECT 'agency', '9010'
  UNION ALL SELECT 'direct', '20' UNION ALL SELECT 'direct', '30' UNION ALL SELECT 'direct', '40'
  UNION ALL SELECT 'direct', '60' UNION ALL SELECT 'direct', '70' UNION ALL SELECT 'direct', '80'
  UNION ALL SELECT 'direct', '9010'
  UNION ALL SELECT 'agencystaff', '30' UNION ALL SELECT 'agencystaff', '40'
  UNION ALL SELECT 'agencystaff', '60' UNION ALL SELECT 'agencystaff', '9010'
  UNION ALL SELECT 'customer', '1010' UNION ALL SELECT 'customer', '1020'
  UNION ALL SELECT 'customer', '20' UNION ALL SELECT 'customer', '30'
  UNION ALL SELECT 'customer', '60' UNION ALL SELECT 'customer', '9010' UNION ALL SELECT 'customer', '5020'
  UNION ALL SELECT 'customer2', '1010' UNION ALL SELECT 'customer2', '1020'
  UNION ALL SELECT 'customer2', '20' UNION ALL SELECT 'customer2', '30'
  UNION ALL SELECT 'customer2', '60' UNION ALL SELECT 'customer2', '9010' UNION ALL SELECT 'customer2', '5020'
) g
JOIN J130 p ON p.PRONUM LIKE CONCAT(g.BRANCH, '%') OR g.BRANCH LIKE CONCAT(p.PRONUM, '%');
