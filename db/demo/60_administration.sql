-- Demo rows of the administration periphery.

-- Default programs of new logins: the IT team (104) gets the administration
-- screens, customer support (105) the notices and the text messages.
INSERT INTO L00A (DPTCDE, PRDLVL) VALUES
  ('104', '90'), ('104', '9010'), ('104', '9060'), ('104', '9065'), ('104', '9070'), ('104', '9075'),
  ('104', '9080'), ('104', '9085'), ('104', '9090'),
  ('105', '90'), ('105', '9010'), ('105', '9090');

-- The partner courier the data module numbers under code 08 (its blocks are in
-- 30_waybill_blocks.sql), so that the number-block screen takes its rows.
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME, TONJAE, NOUSES, REMARK, REMAR2, REMAR5, SORTKY) VALUES
  ('C-025', '08', '제휴택배', '택배사코드', 'Y', 'N', '', '', '', '08');

-- The agency staff's ranks, vehicles and scan transmitters.
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME, TONJAE) VALUES
  ('I-011', '01', '점장', '대리점직급', 'Y'),
  ('I-011', '02', '배송기사', '대리점직급', 'Y'),
  ('I-011', '03', '집하기사', '대리점직급', 'Y'),
  ('G-112', '01', '1톤 탑차', '차량', 'Y'),
  ('G-112', '02', '다마스', '차량', 'Y'),
  ('G-112', '03', '오토바이', '차량', 'Y'),
  ('G-111', '01', 'PDA', '전송기', 'Y'),
  ('G-111', '02', '스마트폰', '전송기', 'Y');

-- Waybill blocks customers received from their courier; the bounds are the
-- first 11 digits of the numbers, some written with "-".
INSERT INTO J127 (DATANO, CUSCDE, CUSNME, USECHK, STANUM, ENDNUM, MEMTXT) VALUES
  (1, 'PX00001', '한빛상사', 'Y', '30000000000', '30000099999', '2026년 1차 배정'),
  (2, 'PX00002', '누리쇼핑몰', 'Y', '3100-0000-000', '3100-0049-999', '택배사 전산 배정, 구분자 포함'),
  (3, 'PX00001', '한빛상사', 'N', '29000000000', '29000009999', '2025년 배정, 사용 종료'),
  (4, 'PX00002', '누리쇼핑몰', 'Y', '31000050000', '31000050000', '1건 대역');

-- The installation's data servers.
INSERT INTO J001 (SVRIPP) VALUES ('127.0.0.1'), ('10.10.1.2');

-- A day of logins over both servers and their two services.
INSERT INTO NEWLOG (ADDDAT, CNSERV, USERID, VERSON, PORTNO) VALUES
  ('20260601081502', '127.0.0.1', 'staff', '1.01', '2'),
  ('20260601083011', '127.0.0.1', 'admin', '1.01', '1'),
  ('20260601090544', '10.10.1.2', 'customer', '1.01', '2'),
  ('20260601093000', '127.0.0.1', 'agency', '1.01', '2'),
  ('20260601120210', '127.0.0.1', 'customer2', '1.01', '2'),
  ('20260601133000', '10.10.1.2', 'terminal', '1.01', '1'),
  ('20260601180000', '127.0.0.1', 'staff', '1.01', '2'),
  ('20260602091500', '127.0.0.1', 'staff', '1.01', '2');

-- Business data of one agency; the other agency has none yet.
INSERT INTO G102 (SABUNN, CUSNME, CUSNUM, OWNNME, JUMINN, EUBTAE, JONMOK, CUSZIP, CUSADD, CUSAD1, CUSTEL, MODTEL,
                  OPNDAT, ENDDAT, REMARK, SAAGBN, IKKDAN, DANDAN, YAADAN, BANDAN) VALUES
  ('22600006', '강남택배대리점', '120-81-12345', '강대표', '700101-1', '운수업', '택배', '06164',
   '서울특별시 강남구 테헤란로 301', '2층', '02-555-0606', '010-1111-0006', '20260201', '', '', 'Y',
   1200, 1800, 2500, 1000);
