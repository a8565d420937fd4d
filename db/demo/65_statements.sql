-- Delivery branches (J104 'Y-001') of the demo agencies' staff, and delivery
-- zones (J104 'Y-003': the first three digits of a consignee's zip code).
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME) VALUES
  ('Y-001', 'B01', '중앙지점', '배송지점'),
  ('Y-001', 'B02', '동부지점', '배송지점'),
  ('Y-001', 'B03', '서부지점', '배송지점'),
  ('Y-003', '061', '강남 061구역', '배송구역'),
  ('Y-003', '062', '강남 062구역', '배송구역'),
  ('Y-003', '481', '해운대 481구역', '배송구역');

UPDATE G101 SET YCAPCD = 'B01' WHERE SABUN1 = '32600001';
UPDATE G101 SET YCAPCD = 'B02' WHERE SABUN1 = '32600002';
UPDATE G101 SET YCAPCD = 'B01' WHERE SABUN1 = '32600003';
