-- Address reference rows of the demo: zone zips and area names of a few
-- areas, road names, and an island road of the postal ferry surcharge.
-- Every address the demo's services know is a zone zip with an area name of
-- its first three digits, as its road-name address reads (no dong), so that a
-- row edited in the generation grid passes the re-check's zip-table test.
INSERT INTO J711 (ZIPCDE) VALUES ('04524'), ('06164'), ('06236'), ('03154'), ('07327'), ('04157'),
  ('06035'), ('13487'), ('15850'), ('21554'), ('48058'), ('48939'), ('58217'), ('63100'), ('23008')
  ON DUPLICATE KEY UPDATE ZIPCDE = VALUES(ZIPCDE);
INSERT INTO J803 (ZIPCDE, ZIPADD) VALUES
  ('062', '서울 강남구 역삼동'), ('061', '서울 강남구 삼성동'), ('134', '경기 성남시 분당구'),
  ('631', '제주 제주시 연동'), ('230', '인천 옹진군 북도면'),
  ('045', '서울 중구'), ('061', '서울 강남구'), ('062', '서울 강남구'), ('060', '서울 강남구'),
  ('031', '서울 종로구'), ('073', '서울 영등포구'), ('041', '서울 마포구'), ('158', '경기 군포시'),
  ('215', '인천 남동구'), ('480', '부산 해운대구'), ('489', '부산 중구'), ('582', '전남 나주시');
INSERT INTO J804 (CITYNM, DOONME) VALUES ('성남시', '경기'), ('군포시', '경기'), ('천안시', '충남');
INSERT INTO J832 (DOONME, GUNNME, DONGNM, DORNME) VALUES
  ('서울', '강남구', '역삼동', '테헤란로'), ('서울', '강남구', '삼성동', '봉은사로'),
  ('경기', '성남시 분당구', '삼평동', '판교로'), ('경기', '화성시', '봉담읍', '봉담로'),
  ('세종', '', '조치원읍', '새내로'), ('서울', '중구', '태평로1가', '세종대로');
INSERT INTO J834 (ZIPCDE, DORNME) VALUES ('23008', '신도로');
