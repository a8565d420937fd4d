-- Codes the generation screen reads: the postal weight and volume classes
-- (P-003, P-004; their names fill the screen's lists) and the head office's
-- contract code with the key of the address test (W-005 '01').
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME, TONJAE, REMAR5, SORTKY) VALUES
  ('P-003', '01', '2kg', '우체국중량', 'Y', '2', '01'),
  ('P-003', '02', '5kg', '우체국중량', 'Y', '5', '02'),
  ('P-003', '03', '10kg', '우체국중량', 'Y', '10', '03'),
  ('P-003', '04', '20kg', '우체국중량', 'Y', '20', '04'),
  ('P-003', '05', '30kg', '우체국중량', 'Y', '30', '05'),
  ('P-004', '01', '60cm', '우체국부피', 'Y', '60', '01'),
  ('P-004', '02', '80cm', '우체국부피', 'Y', '80', '02'),
  ('P-004', '03', '100cm', '우체국부피', 'Y', '100', '03'),
  ('P-004', '04', '120cm', '우체국부피', 'Y', '120', '04'),
  ('P-004', '05', '160cm', '우체국부피', 'Y', '160', '05'),
  ('W-005', '01', '30259201', 'demo-address-test', 'Y', '', '01');

-- The CJ customers' box type, without which their order files are refused.
UPDATE L003 SET CJBOXT = '01' WHERE CUSCDE IN ('PX00001', 'PX00005', 'PX00011');

-- Layout 1 of 누리쇼핑몰 (PX00002): the order file that parvex-datagen
-- --order-workbook writes (title row, columns A to K, the customer's own
-- waybill numbers in K).
INSERT INTO J117 (CUSCDE, CUSSLN, LAYNME, REMARK, JOBTAB, TYPE01, TYPE02, TYPE03, TYPE04, TYPE05, TYPE06, TYPE07,
                  PGAROO, GUUMSK, JNGBOK) VALUES
  ('PX00002', 1, '기본주문서', '쇼핑몰 공통 주문서', 'C-031', 'K', 'B', 'D', 'E', 'F', '', 'A', '', '', 'N');
INSERT INTO J119 (CUSCDE, CUSSLN, EXLSER, EXLNME, EXLCDE) VALUES
  ('PX00002', 1, 1, '주문번호', 'A'), ('PX00002', 1, 2, '받는분', 'B'), ('PX00002', 1, 3, '우편번호', 'C'),
  ('PX00002', 1, 4, '주소', 'D'), ('PX00002', 1, 5, '상세주소', 'E'), ('PX00002', 1, 6, '전화번호', 'F'),
  ('PX00002', 1, 7, '휴대폰', 'G'), ('PX00002', 1, 8, '상품명', 'H'), ('PX00002', 1, 9, '수량', 'I'),
  ('PX00002', 1, 10, '배송메모', 'J'), ('PX00002', 1, 11, '송장번호', 'K');
INSERT INTO J118 (CUSCDE, CUSSLN, MATCDE, EXLCDE, EXLNME, DELCDE) VALUES
  ('PX00002', 1, '06-1', 'A', '주문번호', ''), ('PX00002', 1, '01-1', 'B', '받는분', ''),
  ('PX00002', 1, '02-1', 'C', '우편번호', ''), ('PX00002', 1, '03-1', 'D', '주소', ''),
  ('PX00002', 1, '03-2', 'E', '상세주소', ''), ('PX00002', 1, '04-1', 'F', '전화번호', ''),
  ('PX00002', 1, '04-2', 'G', '휴대폰', ''), ('PX00002', 1, '22-1', 'H', '상품명', ''),
  ('PX00002', 1, '24-1', 'I', '수량', ''), ('PX00002', 1, '05-1', 'J', '배송메모', ''),
  ('PX00002', 1, '11-1', 'K', '송장번호', '');

-- Zip codes where next-day delivery is expected to fail (islands), read for
-- the postal courier's customers when "익일배송불가 예상지역 에러처리" is ticked.
INSERT INTO G111 (ZIPCDE) VALUES ('23008,23100,23101,23116,40200,52570,53031,54000,59100,59137,59160');

-- The same order file without the customer's own numbers: layout 1 of
-- 한진직배상사 (courier 01, upload copy) takes its numbers from the courier's
-- waybill registration, layout 1 of 동네배송 (courier 10) from the system's
-- number blocks. Column K stays the upload copy's waybill column.
INSERT INTO J117 (CUSCDE, CUSSLN, LAYNME, REMARK, JOBTAB, TYPE01, TYPE02, TYPE03, TYPE04, TYPE05, TYPE06, TYPE07,
                  PGAROO, GUUMSK, JNGBOK) VALUES
  ('PX00008', 1, '송장등록주문서', '택배사 송장번호 등록', 'C-031', 'K', 'B', 'D', 'E', 'F', '', 'A', '', '', 'N'),
  ('PX00013', 1, '기본주문서', '쇼핑몰 공통 주문서', 'C-031', 'K', 'B', 'D', 'E', 'F', '', 'A', '', '', 'N');
INSERT INTO J119 (CUSCDE, CUSSLN, EXLSER, EXLNME, EXLCDE)
  SELECT C.CUSCDE, 1, T.EXLSER, T.EXLNME, T.EXLCDE FROM J119 T
  JOIN (SELECT 'PX00008' AS CUSCDE UNION ALL SELECT 'PX00013') C
  WHERE T.CUSCDE = 'PX00002' AND T.CUSSLN = 1;
INSERT INTO J118 (CUSCDE, CUSSLN, MATCDE, EXLCDE, EXLNME, DELCDE)
  SELECT C.CUSCDE, 1, T.MATCDE, T.EXLCDE, T.EXLNME, T.DELCDE FROM J118 T
  JOIN (SELECT 'PX00008' AS CUSCDE UNION ALL SELECT 'PX00013') C
  WHERE T.CUSCDE = 'PX00002' AND T.CUSSLN = 1 AND T.MATCDE <> '11-1';
INSERT INTO L004 (CUSCDE, LAYTYP, MUKGBN, MUKAMT, SONPRN, ORDPRN, AMTPRN, GAEPRN, MUKFIL, GUUMSK, EXLGBN,
                  MULTII, MUKSRT, MUKOPT, DUNPRN, OPNBAT, BTOPON, CODBAR, GAATEL, FRTOUT, OPTSRT, SINMII,
                  MUNGUU, LABOOL, ITMRMK, LADBYN, YUNCHK, BANGBN, BARFNT, BOXSHW, FNTTY2, CHKBUL) VALUES
  ('PX00008', '02', '', '0', 0, '0', '0', '0', '', '', '1', '1', '0', '0', 'N', 'Y', '1', 'N', 'N', 'N',
   'N', 'N', 'N', 'N', '', 'N', 'Y', 'N', 'N', 'N', '1', 'Y'),
  ('PX00013', '02', '', '0', 0, '0', '0', '0', '', '', '1', '1', '0', '0', 'N', 'N', '1', 'N', 'N', 'N',
   'N', 'N', 'N', 'N', '', 'N', 'Y', 'N', 'N', 'N', '1', 'Y');

-- The customers of courier 10 (동네배송, 제휴마켓) number their orders from a block of their own, part
-- of it used already; its numbers are the five-digit serials.
INSERT INTO J110 (TAKCDE, TAKCD1, FIXNUM, USECHK, FRMNUM, TOONUM, CURNUM, NXTNUM, NXTFRM, NXTTOO) VALUES
  ('10', '', 77, 'Y', 20000, 69999, 20417, 78, 70000, 99999);

-- Sorting classes (L111.BUNRUU) by name, as the daily generation inquiry lists them.
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME, TONJAE) VALUES
  ('T-002', 'S', '한진택배(직계약)', '분류구분', 'Y'),
  ('T-002', 'C', '우체국택배', '분류구분', 'Y'),
  ('T-002', 'D', 'CJ택배', '분류구분', 'Y'),
  ('T-002', 'H', '한진택배', '분류구분', 'Y'),
  ('T-002', 'J', 'CJ택배(기업)', '분류구분', 'Y'),
  ('T-002', 'I', 'HD택배', '분류구분', 'Y'),
  ('T-002', 'N', 'DL택배', '분류구분', 'Y'),
  ('T-002', 'F', '자체배송', '분류구분', 'Y'),
  ('T-002', 'K', '한진택배(B2C)', '분류구분', 'Y');

-- The layout "기본주문서" for the other demo customers of every courier, so that each takes the
-- demo's order file of that layout (scripts/devdb.sh --demo writes them into DIR/orders). The
-- customers of the couriers without number blocks (05, 06: 새봄식품, 온누리전자, 다함물산) print their
-- own numbers (K, as 누리쇼핑몰); the others are numbered by the blocks or the courier's registration.
INSERT INTO J117 (CUSCDE, CUSSLN, LAYNME, REMARK, JOBTAB, TYPE01, TYPE02, TYPE03, TYPE04, TYPE05, TYPE06, TYPE07,
                  PGAROO, GUUMSK, JNGBOK)
  SELECT C.CUSCDE, 1, T.LAYNME, T.REMARK, T.JOBTAB, T.TYPE01, T.TYPE02, T.TYPE03, T.TYPE04, T.TYPE05, T.TYPE06,
         T.TYPE07, T.PGAROO, T.GUUMSK, T.JNGBOK FROM J117 T
  JOIN (SELECT 'PX00004' AS CUSCDE UNION ALL SELECT 'PX00005' UNION ALL SELECT 'PX00006' UNION ALL
        SELECT 'PX00007' UNION ALL SELECT 'PX00009' UNION ALL SELECT 'PX00010' UNION ALL SELECT 'PX00014') C
  WHERE T.CUSCDE = 'PX00013' AND T.CUSSLN = 1;
INSERT INTO J119 (CUSCDE, CUSSLN, EXLSER, EXLNME, EXLCDE)
  SELECT C.CUSCDE, 1, T.EXLSER, T.EXLNME, T.EXLCDE FROM J119 T
  JOIN (SELECT 'PX00004' AS CUSCDE UNION ALL SELECT 'PX00005' UNION ALL SELECT 'PX00006' UNION ALL
        SELECT 'PX00007' UNION ALL SELECT 'PX00009' UNION ALL SELECT 'PX00010' UNION ALL SELECT 'PX00014') C
  WHERE T.CUSCDE = 'PX00013' AND T.CUSSLN = 1;
INSERT INTO J118 (CUSCDE, CUSSLN, MATCDE, EXLCDE, EXLNME, DELCDE)
  SELECT C.CUSCDE, 1, T.MATCDE, T.EXLCDE, T.EXLNME, T.DELCDE FROM J118 T
  JOIN (SELECT 'PX00004' AS CUSCDE UNION ALL SELECT 'PX00009' UNION ALL SELECT 'PX00010' UNION ALL
        SELECT 'PX00014') C
  WHERE T.CUSCDE = 'PX00013' AND T.CUSSLN = 1;
INSERT INTO J118 (CUSCDE, CUSSLN, MATCDE, EXLCDE, EXLNME, DELCDE)
  SELECT C.CUSCDE, 1, T.MATCDE, T.EXLCDE, T.EXLNME, T.DELCDE FROM J118 T
  JOIN (SELECT 'PX00005' AS CUSCDE UNION ALL SELECT 'PX00006' UNION ALL SELECT 'PX00007') C
  WHERE T.CUSCDE = 'PX00002' AND T.CUSSLN = 1;
-- 한빛상사 (03) prints its own numbers in M of its layout 1 (스마트스토어), and its senders from the
-- order data (L004.SONPRN 1) with their zip, address and telephone in P to R.
INSERT INTO J119 (CUSCDE, CUSSLN, EXLSER, EXLNME, EXLCDE) VALUES
  ('PX00001', 1, 16, '보내는분우편번호', 'P'), ('PX00001', 1, 17, '보내는분주소', 'Q'),
  ('PX00001', 1, 18, '보내는분전화', 'R');
INSERT INTO J118 (CUSCDE, CUSSLN, MATCDE, EXLCDE, EXLNME, DELCDE) VALUES
  ('PX00001', 1, '11-1', 'M', '송장번호', ''), ('PX00001', 1, '17-1', 'P', '보내는분우편번호', ''),
  ('PX00001', 1, '18-1', 'Q', '보내는분주소', ''), ('PX00001', 1, '20-1', 'R', '보내는분전화', '');
-- Their options as 동네배송's (the title row in row 1); 바른우체국몰 keeps having none.
INSERT INTO L004 (CUSCDE, LAYTYP, MUKGBN, MUKAMT, SONPRN, ORDPRN, AMTPRN, GAEPRN, MUKFIL, GUUMSK, EXLGBN,
                  MULTII, MUKSRT, MUKOPT, DUNPRN, OPNBAT, BTOPON, CODBAR, GAATEL, FRTOUT, OPTSRT, SINMII,
                  MUNGUU, LABOOL, ITMRMK, LADBYN, YUNCHK, BANGBN, BARFNT, BOXSHW, FNTTY2, CHKBUL)
  SELECT C.CUSCDE, T.LAYTYP, T.MUKGBN, T.MUKAMT, T.SONPRN, T.ORDPRN, T.AMTPRN, T.GAEPRN, T.MUKFIL, T.GUUMSK,
         T.EXLGBN, T.MULTII, T.MUKSRT, T.MUKOPT, T.DUNPRN, T.OPNBAT, T.BTOPON, T.CODBAR, T.GAATEL, T.FRTOUT,
         T.OPTSRT, T.SINMII, T.MUNGUU, T.LABOOL, T.ITMRMK, T.LADBYN, T.YUNCHK, T.BANGBN, T.BARFNT, T.BOXSHW,
         T.FNTTY2, T.CHKBUL FROM L004 T
  JOIN (SELECT 'PX00006' AS CUSCDE UNION ALL SELECT 'PX00007' UNION ALL SELECT 'PX00009' UNION ALL
        SELECT 'PX00010' UNION ALL SELECT 'PX00014') C
  WHERE T.CUSCDE = 'PX00013';

-- The order files' addresses are served: by the couriers 01, 04 and 44 (J711) and by 12 (J707).
INSERT INTO J711 (ZIPCDE) VALUES ('04524'), ('15850'), ('21554') ON DUPLICATE KEY UPDATE ZIPCDE = VALUES(ZIPCDE);
UPDATE J707 SET YESNO2 = 'Y' WHERE ZIPCDE IN ('04524', '06164', '06236', '15850', '21554');
