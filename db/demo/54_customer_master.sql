-- The customer master's demo: the department allowed to delete customers
-- (103) with its login `master`, the rights template '시스템코드' that new
-- customer logins copy, and delivery areas with their area names.
INSERT INTO I102 (DPTCDE, DPTNME, REMARK, TAKCDE, BUNRUU, SHTCDE, ENDDAT) VALUES
  ('103', '전산관리팀', '거래처 삭제', '03', 'D', 'ITM', '');
INSERT INTO L101 (SABUNN, KORNME, KORNM1, DPTCDE, SABGBN, GIIGBN, GIICDE, GIPCHK, SABADD, SABTEL, MODTEL, STRDAT, ENDDAT, ENTCDE) VALUES
  ('90300001', '서지훈', '서지훈', '103', '05', '', '', '', '서울특별시 중구 세종대로 110', '02-1234-5603', '010-1111-0011', '20260102', '', 'demo');
INSERT INTO L001 (USERID, USERNM, NEWPASS, CUSCDE, SABUNN, LVLCDE, USERCK, SABGBN, STRDAT, ENDDAT, EEMAIL, MODTEL) VALUES
  ('master', '서지훈', '84ba3f18dee9df85e158328f14b7b69003a0f979ae63002a282be60d585edb8d', '', '90300001', '', NULL, '05', '20260102', '', 'master@example.com', '010-1111-0011');

-- `master` has the whole catalogue; the template the customers' menu.
INSERT IGNORE INTO J131 (USERID, PRDLVL, PRDNME)
SELECT 'master', PRONUM, REPLACE(PRONME, ' ', '') FROM J130;
INSERT IGNORE INTO J131 (USERID, PRDLVL, PRDNME)
SELECT '시스템코드', PRDLVL, PRDNME FROM J131 WHERE USERID = 'customer';

-- Delivery areas: new five-digit and old six-digit zip codes.
INSERT INTO J707 (ZIPCDE, BRNNME, SABUNN, BUNRU1, BUNRUU, YESNOO) VALUES
  ('04524', '강남대리점', '22600006', 'S01', 'D', '가능'),
  ('03995', '강남대리점', '22600006', 'S02', 'D', '가능'),
  ('06164', '강남대리점', '22600006', 'S03', 'D', '가능'),
  ('06236', '강남대리점', '22600006', 'S03', 'D', '가능'),
  ('15850', '강남대리점', '22600006', 'G01', 'D', '가능'),
  ('13487', '강남대리점', '22600006', 'G02', 'D', ''),
  ('21554', '강남대리점', '22600006', 'I01', 'D', '가능'),
  ('48058', '해운대대리점', '22600007', 'B01', 'H', '가능'),
  ('35229', '해운대대리점', '22600007', 'J01', 'H', ''),
  ('30100', '해운대대리점', '22600007', 'J02', 'H', ''),
  ('100101', '강남대리점', '22600006', 'S01', 'D', '가능'),
  ('135080', '강남대리점', '22600006', 'S03', 'D', '가능'),
  ('612020', '해운대대리점', '22600007', 'B01', 'H', '가능'),
  ('799800', '해운대대리점', '22600007', 'X01', 'H', '');
INSERT INTO J833 (ZIPCDE, DOONME, GUNNME, DONGNM, ZIPADD) VALUES
  ('04524', '서울특별시', '중구', '태평로1가', '서울 중구 태평로1가'),
  ('03995', '서울특별시', '마포구', '망원동', '서울 마포구 망원동'),
  ('06164', '서울특별시', '강남구', '삼성동', '서울 강남구 삼성동'),
  ('06236', '서울특별시', '강남구', '역삼동', '서울 강남구 역삼동'),
  ('15850', '경기도', '군포시', '당정동', '경기 군포시 당정동'),
  ('13487', '경기도', '성남시 분당구', '삼평동', '경기 성남시 분당구 삼평동'),
  ('21554', '인천광역시', '남동구', '구월동', '인천 남동구 구월동'),
  ('48058', '부산광역시', '해운대구', '우동', '부산 해운대구 우동'),
  ('35229', '대전광역시', '서구', '둔산동', '대전 서구 둔산동'),
  ('30100', '세종특별자치시', '', '조치원읍', '세종 조치원읍'),
  ('100101', '서울특별시', '중구', '무교동', '서울 중구 무교동'),
  ('135080', '서울특별시', '강남구', '역삼동', '서울 강남구 역삼동'),
  ('612020', '부산광역시', '해운대구', '우동', '부산 해운대구 우동'),
  ('799800', '경상북도', '울릉군', '울릉읍', '경북 울릉군 울릉읍');
