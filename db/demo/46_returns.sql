-- Settlement periods: September and October 2026 settled in their five rounds
-- (returns from the scans), and the first round of December 2026, the demo's
-- month (returns from the arbitrary return settlements), so scans up to
-- 2026-12-07 are closed and the month's box-type settlement has a period.
INSERT INTO J733 (JUUMON, ADMCHH, FRMDAT, TOODAT, BANGBN) VALUES
  ('202612', '1', '20261201', '20261207', ''),
  ('202609', '1', '20260901', '20260907', 'Y'),
  ('202609', '2', '20260908', '20260914', 'Y'),
  ('202609', '3', '20260915', '20260921', 'Y'),
  ('202609', '4', '20260922', '20260928', 'Y'),
  ('202609', '5', '20260929', '20260930', 'Y'),
  ('202610', '1', '20261001', '20261007', 'Y'),
  ('202610', '2', '20261008', '20261014', 'Y'),
  ('202610', '3', '20261015', '20261021', 'Y'),
  ('202610', '4', '20261022', '20261028', 'Y'),
  ('202610', '5', '20261029', '20261031', 'Y');

-- Return parcel scans: three customers of the sales agency 한빛영업 in
-- December after its settled round, one of them with surcharges, and one
-- closed scan of October.
INSERT INTO M007 (TAKCUS, DUNCDE, GIPDAT, WIPGBN, CUSCDE, YOOGUM, SNDNME, ENTTME) VALUES
  ('04', '310000000011', '20261208', '2', 'PX00001', 0, '김반품', '20261208 09:12:30'),
  ('04', '310000000022', '20261208', '2', 'PX00001', 1500, '이회수', '20261208 09:13:05'),
  ('04', '310000000033', '20261209', '1', 'PX00001', 0, '', '20261209 10:01:44'),
  ('04', '310000000044', '20261209', '2', 'PX00002', 2000, '박교환', '20261209 10:05:10'),
  ('04', '310000000055', '20261210', '1', 'PX00002', 500, '최반송', '20261210 14:20:00'),
  ('03', '310000000066', '20261210', '2', 'PX00005', 0, '정새봄', '20261210 15:31:12'),
  ('04', '310000000077', '20261020', '2', 'PX00001', 0, '한지난', '20261020 11:00:00');
