-- Demo program catalogue: the menu's groups and one row per screen the program
-- has. A new screen appends its row under its group:
--   ('<PRONUM>', '<Korean title>', '<program id>', '<description>', 'Y', <DISSER>),
-- PRONUM: the group's number and two digits of its own (9010 under 90);
-- DISSER: PRONUM right-padded with zeros to eight digits (9010 -> 90100000),
-- so a parent comes before its children and siblings follow their numbers.
-- The grants (51_program_grants.sql) follow the groups: a screen appended
-- under a granted group is granted with it.
INSERT INTO J130 (PRONUM, PRONME, PROIDD, PRODSC, USEGBN, DISSER) VALUES
  ('10', '기초정보관리', 'GRP', '거래처, 주문양식, 배송지역', 'Y', 10000000),
  ('20', '배송데이터관리', 'GRP', '주문서 접수와 배송데이터 생성', 'Y', 20000000),
  ('30', '배송조회', 'GRP', '배송추적과 배송데이터 조회', 'Y', 30000000),
  ('40', '운송장/스캔관리', 'GRP', '운송장 등록, 스캔, 배송완료', 'Y', 40000000),
  ('50', '배송율통계', 'GRP', '배송율과 반품집하율', 'Y', 50000000),
  ('60', '출고/집하현황', 'GRP', '출고현황과 집하명세', 'Y', 60000000),
  ('70', '정산관리', 'GRP', '정산, 수수료, 포워딩', 'Y', 70000000),
  ('80', '사고/클레임관리', 'GRP', '사고접수와 클레임', 'Y', 80000000),
  ('90', '시스템관리', 'GRP', '공지사항, 사용자와 권한, 조직', 'Y', 90000000),
  ('9010', '공지사항', 'LE5401', '게시판: 공지 등록과 조회', 'Y', 90100000),
  ('3010', '배송추적 조회', 'LI5126', '운송장 한 건의 배송 현황, 스캔, 추적 페이지와 C/S 내역', 'Y', 30100000),
  ('3050', 'C/S 진행내역 조회', 'LI5128', '기간별 C/S 접수 운송장과 처리 현황', 'Y', 30500000),
  ('8010', '사고접수', 'GE3330', '운송장의 사고 접수', 'Y', 80100000);
