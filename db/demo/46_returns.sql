-- Settlement periods: October 2026 settled in two rounds (returns from the
-- scans), so return scans up to 2026-10-31 are closed.
INSERT INTO J733 (JUUMON, ADMCHH, FRMDAT, TOODAT, BANGBN) VALUES
  ('202609', '1', '20260901', '20260930', 'Y'),
  ('202610', '1', '20261001', '20261015', 'Y'),
  ('202610', '2', '20261016', '20261031', 'Y');

-- Return parcel scans: three customers of the sales agency 한빛영업 in
-- December, one of them with surcharges, and one closed scan of October.
INSERT INTO M007 (TAKCUS, DUNCDE, GIPDAT, WIPGBN, CUSCDE, YOOGUM, SNDNME, ENTTME) VALUES
  ('04', '310000000011', '20261201', '2', 'PX00001', 0, '김반품', '20261201 09:12:30'),
  ('04', '310000000022', '20261201', '2', 'PX00001', 1500, '이회수', '20261201 09:13:05'),
  ('04', '310000000033', '20261202', '1', 'PX00001', 0, '', '20261202 10:01:44'),
  ('04', '310000000044', '20261202', '2', 'PX00002', 2000, '박교환', '20261202 10:05:10'),
  ('04', '310000000055', '20261203', '1', 'PX00002', 500, '최반송', '20261203 14:20:00'),
  ('03', '310000000066', '20261203', '2', 'PX00005', 0, '정새봄', '20261203 15:31:12'),
  ('04', '310000000077', '20261020', '2', 'PX00001', 0, '한지난', '20261020 11:00:00');
