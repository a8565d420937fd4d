-- Demo organisation, staff and logins; the customers are in 50_customers.sql.
-- Every login's password is demo1234! (see README.md), stored as its
-- lower-case hex SHA-256.

-- Departments: the head office (10x), pickup sales (201), terminals (401),
-- branches (501), agencies (601) and sales agencies (701).
INSERT INTO I102 (DPTCDE, DPTNME, REMARK, TAKCDE, BUNRUU, SHTCDE, ENDDAT) VALUES
  ('100', '본사', '대표이사실', '03', 'D', 'HQ', ''),
  ('101', '경영지원팀', '', '03', 'D', 'MS', ''),
  ('10101', '인사파트', '', '03', 'D', 'MS1', ''),
  ('10102', '총무파트', '', '03', 'D', 'MS2', ''),
  ('104', '전산팀', '', '03', 'D', 'IT', ''),
  ('105', '고객지원팀', '콜센터', '03', 'D', 'CS', ''),
  ('106', '직영대리점', '', '03', 'D', 'DA', ''),
  ('201', '집하영업팀', '', '03', 'D', 'PK', ''),
  ('20101', '수도권집하', '', '03', 'D', 'PK1', ''),
  ('401', '터미널', '', '04', 'H', 'TM', ''),
  ('40101', '군포허브터미널', '', '04', 'H', 'TM1', ''),
  ('501', '영업점', '', '03', 'D', 'BR', ''),
  ('601', '대리점', '', '03', 'D', 'AG', ''),
  ('701', '영업대리점', '', '03', 'D', 'SA', '');

-- Staff master. Numbers are the year prefix 226 and a serial.
INSERT INTO L101 (SABUNN, KORNME, KORNM1, DPTCDE, SABGBN, GIIGBN, GIICDE, GIPCHK, SABADD, SABTEL, MODTEL, STRDAT, ENDDAT, ENTCDE) VALUES
  ('22600001', '김태호', '김태호', '100', '01', '', '', '', '서울특별시 중구 세종대로 110', '02-1234-5600', '010-1111-0001', '20260102', '', 'demo'),
  ('22600002', '이수진', '이수진', '104', '05', '', '', '', '서울특별시 마포구 월드컵로 12', '02-1234-5604', '010-1111-0002', '20260102', '', 'demo'),
  ('22600003', '박민수', '박민수', '40101', '06', 'Y', 'Y', '', '경기도 군포시 엘에스로 45', '031-456-7800', '010-1111-0003', '20260105', '', 'demo'),
  ('22600004', '최영희', '최영희', '20101', '05', '', '', 'Y', '경기도 성남시 분당구 판교로 200', '031-789-1200', '010-1111-0004', '20260110', '', 'demo'),
  ('22600005', '정우성', '정우성', '501', '06', '', 'Y', 'B', '인천광역시 남동구 예술로 150', '032-555-1200', '010-1111-0005', '20260110', '', 'demo'),
  ('22600006', '강남대리점', '강남대리점', '601', '06', 'Z', 'Y', '', '서울특별시 강남구 테헤란로 301', '02-555-0606', '010-1111-0006', '20260201', '', 'demo'),
  ('22600007', '해운대대리점', '해운대대리점', '601', '06', 'Z', 'Y', '', '부산광역시 해운대구 센텀중앙로 79', '051-744-0707', '010-1111-0007', '20260201', '', 'demo'),
  ('22600008', '한빛영업', '한빛영업', '701', '06', '', '', '', '대전광역시 서구 둔산로 100', '042-222-0808', '010-1111-0008', '20260301', '', 'demo'),
  ('22600009', '윤서연', '윤서연', '105', '05', '', '', '', '서울특별시 중구 세종대로 110', '02-1234-5605', '010-1111-0009', '20260301', '20261130', 'demo'),
  ('22600010', '종로직영점', '종로직영점', '106', '06', '', 'Y', '', '서울특별시 종로구 종로 1', '02-735-1006', '010-1111-0010', '20260401', '', 'demo');

-- Agency rows mirrored from the staff master, and the agencies' own staff.
INSERT INTO G101 (SABUNN, SABUN1, KORNME, SABTEL, JIKGUP, MODTEL, SABJUU, SABADD, SMUSES, STRDAT, ENDDAT) VALUES
  ('22600006', '22600006', '강남대리점', '1', '', '010-1111-0006', '', '', 'N', '20260201', ''),
  ('22600007', '22600007', '해운대대리점', '1', '', '010-1111-0007', '', '', 'N', '20260201', ''),
  ('22600006', '32600001', '오준호', '010-2222-0001', '', '010-2222-0001', 'a123456', '서울특별시 강남구 역삼동', 'Y', '20260210', ''),
  ('22600006', '32600002', '한지민', '010-2222-0002', '', '010-2222-0002', 'b123456', '서울특별시 강남구 삼성동', 'Y', '20260210', ''),
  ('22600007', '32600003', '배성민', '010-2222-0003', '', '010-2222-0003', 'c123456', '부산광역시 해운대구 우동', 'Y', '20260215', '');

-- Logins, one per user kind. USERCK stays NULL for everyone but the super user.
INSERT INTO L001 (USERID, USERNM, NEWPASS, CUSCDE, SABUNN, LVLCDE, USERCK, SABGBN, STRDAT, ENDDAT, EEMAIL, MODTEL) VALUES
  ('admin', '김태호', '84ba3f18dee9df85e158328f14b7b69003a0f979ae63002a282be60d585edb8d', '', '22600001', '', 'Y', '01', '20260102', '', 'admin@example.com', '010-1111-0001'),
  ('staff', '이수진', '84ba3f18dee9df85e158328f14b7b69003a0f979ae63002a282be60d585edb8d', '', '22600002', '', NULL, '05', '20260102', '', 'staff@example.com', '010-1111-0002'),
  ('terminal', '박민수', '84ba3f18dee9df85e158328f14b7b69003a0f979ae63002a282be60d585edb8d', '', '22600003', '', NULL, '06', '20260105', '', 'terminal@example.com', '010-1111-0003'),
  ('pickup', '최영희', '84ba3f18dee9df85e158328f14b7b69003a0f979ae63002a282be60d585edb8d', '', '22600004', '', NULL, '05', '20260110', '', 'pickup@example.com', '010-1111-0004'),
  ('branch', '정우성', '84ba3f18dee9df85e158328f14b7b69003a0f979ae63002a282be60d585edb8d', '', '22600005', '', NULL, '06', '20260110', '', 'branch@example.com', '010-1111-0005'),
  ('agency', '강남대리점', '84ba3f18dee9df85e158328f14b7b69003a0f979ae63002a282be60d585edb8d', '', '22600006', '0001', NULL, '06', '20260201', '', 'agency@example.com', '010-1111-0006'),
  ('direct', '종로직영점', '84ba3f18dee9df85e158328f14b7b69003a0f979ae63002a282be60d585edb8d', '', '22600010', '', NULL, '06', '20260401', '', 'direct@example.com', '010-1111-0010'),
  ('agencystaff', '오준호', '84ba3f18dee9df85e158328f14b7b69003a0f979ae63002a282be60d585edb8d', '', '32600001', '', NULL, '', '20260210', '', 'agencystaff@example.com', '010-2222-0001'),
  ('customer', '한빛상사', '84ba3f18dee9df85e158328f14b7b69003a0f979ae63002a282be60d585edb8d', 'PX00001', '', '', NULL, '', '20260301', '', 'customer@example.com', '010-3333-0001'),
  ('customer2', '누리쇼핑몰', '84ba3f18dee9df85e158328f14b7b69003a0f979ae63002a282be60d585edb8d', 'PX00002', '', '', NULL, '', '20260301', '', 'customer2@example.com', '010-3333-0002'),
  ('ended', '다온유통', '84ba3f18dee9df85e158328f14b7b69003a0f979ae63002a282be60d585edb8d', 'PX00003', '', '', NULL, '', '20260301', '', 'ended@example.com', '010-3333-0003');

-- Head-office settings: CJ is the default courier.
INSERT INTO J100 (BONKEY, PIKPST, DUNPST, DAEUSE, PSTUSE, HANUSE, AIRDOO, DEFTAK, CJJUSE, ROOUSE) VALUES
  ('1', 'N', 'N', 'N', 'N', 'N', 'N', '03', 'N', 'N');

-- The oldest program version the server accepts.
INSERT INTO S100 (FIXKEY, LSTVER) VALUES ('1', '1.01');

-- Tracking page and address search of the local fake services.
INSERT INTO S103 (FIXIPP, FIXIP2) VALUES
  ('http://127.0.0.1:18081/tracking/tracking.asp?invoice=', 'http://127.0.0.1:18082/apijuso/jusoApi.asp?keyword=');
