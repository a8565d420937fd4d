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
  ('9020', '사용자등록', 'TE5001', '로그인 사용자와 프로그램 권한', 'Y', 90200000),
  ('9025', '암호엔코더', 'GE100W', '저장되는 비밀번호 값 계산', 'Y', 90250000),
  ('9030', '부서마스터입력', 'LE5022', '부서와 조직도', 'Y', 90300000),
  ('9040', '사원 등록', 'LE5010', '사원, 대리점과 영업대리점', 'Y', 90400000),
  ('9050', '달력 생성', 'LB1070', '한 해의 달력 생성', 'Y', 90500000),
  ('9055', '휴일 등록', 'LE1070', '휴일구분과 휴일명', 'Y', 90550000),
  ('9060', '사용자마스터등록', 'TE5002', '직원 로그인, 사번과 프로그램 권한 조회', 'Y', 90600000),
  ('9065', '지사사원마스터입력', 'GE5010', '대리점 직원, 스캔폰과 사번', 'Y', 90650000),
  ('9070', '지사별사업자정보등록', 'GE5021', '대리점 사업자정보와 배송단가', 'Y', 90700000),
  ('9075', '송장번호 관리마스터 등록', 'LE5013', '택배사별 송장번호 대역', 'Y', 90750000),
  ('9080', '외부연계송장체번정보', 'TI1010', '업체가 외부에서 받은 송장번호 대역', 'Y', 90800000),
  ('9085', '로그 정보', 'LI0002', '로그인 기록과 서버별 접속', 'Y', 90850000),
  ('9090', 'SMS 발송 프로그램', 'LB7002', 'SMS/MMS 일괄 발송', 'Y', 90900000);
