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
        SELECT 'PX00010' UNION ALL SELECT 'PX00012' UNION ALL SELECT 'PX00014') C
  WHERE T.CUSCDE = 'PX00013';

-- 해외구매대행 (PX00012, customs information, second broker): layout 1 "박스주문" of the customs
-- catalogue D-031, with every customs field its orders are checked for and the box quantity in J,
-- for box-quantity generation ("박스수량별 운송장번호 생성": each order row copied once per box).
-- Its numbers come from the courier's registration (courier 04, no waybill column matched);
-- AM is the upload copy's waybill column. Its options are 동네배송's (no bundling, title row).
INSERT INTO J117 (CUSCDE, CUSSLN, LAYNME, REMARK, JOBTAB, TYPE01, TYPE02, TYPE03, TYPE04, TYPE05, TYPE06, TYPE07,
                  PGAROO, GUUMSK, JNGBOK) VALUES
  ('PX00012', 1, '박스주문', '해외직구 박스수량 주문서', 'D-031', 'AM', 'B', 'D', 'E', 'F', '', 'A', '', '', 'N');
INSERT INTO J119 (CUSCDE, CUSSLN, EXLSER, EXLNME, EXLCDE) VALUES
  ('PX00012', 1, 1, '주문번호', 'A'), ('PX00012', 1, 2, '수화인명', 'B'), ('PX00012', 1, 3, '수화인우편번호', 'C'),
  ('PX00012', 1, 4, '수화인주소1', 'D'), ('PX00012', 1, 5, '수화인주소2', 'E'), ('PX00012', 1, 6, '수화인핸드폰번호', 'F'),
  ('PX00012', 1, 7, '상품명', 'G'), ('PX00012', 1, 8, '상품수량', 'H'), ('PX00012', 1, 9, '상품금액', 'I'),
  ('PX00012', 1, 10, '박스수량', 'J'), ('PX00012', 1, 11, '실중량', 'K'), ('PX00012', 1, 12, '내품단가', 'L'),
  ('PX00012', 1, 13, '품목개수', 'M'), ('PX00012', 1, 14, 'HS코드', 'N'), ('PX00012', 1, 15, '판매자유형', 'O'),
  ('PX00012', 1, 16, '판매자등록부호', 'P'), ('PX00012', 1, 17, '판매자상호', 'Q'), ('PX00012', 1, 18, '구매대행자등록부호', 'R'),
  ('PX00012', 1, 19, '구매대행자상호', 'S'), ('PX00012', 1, 20, '판매중개자부호', 'T'), ('PX00012', 1, 21, '판매중개자상호', 'U'),
  ('PX00012', 1, 22, '화물거래유형', 'V'), ('PX00012', 1, 23, '받는이구분', 'W'), ('PX00012', 1, 24, '사이트주소', 'X'),
  ('PX00012', 1, 25, '개인통관부호', 'Y'), ('PX00012', 1, 26, '발송국가', 'Z'), ('PX00012', 1, 27, '송화인영문명', 'AA'),
  ('PX00012', 1, 28, '송화인영문주소', 'AB'), ('PX00012', 1, 29, '송화인도시코드', 'AC'), ('PX00012', 1, 30, '수취인영문명', 'AD'),
  ('PX00012', 1, 31, '수취인영문주소', 'AE'), ('PX00012', 1, 32, '수취인국가', 'AF'), ('PX00012', 1, 33, '수취인도시코드', 'AG'),
  ('PX00012', 1, 34, '신고용상품명', 'AH'), ('PX00012', 1, 35, '통지처국가', 'AI'), ('PX00012', 1, 36, '통지처도시코드', 'AJ'),
  ('PX00012', 1, 37, '화물운송주선자부호', 'AK'), ('PX00012', 1, 38, '수화인전화번호', 'AL'),
  ('PX00012', 1, 39, '운송장번호', 'AM');
INSERT INTO J118 (CUSCDE, CUSSLN, MATCDE, EXLCDE, EXLNME, DELCDE) VALUES
  ('PX00012', 1, '06-1', 'A', '주문번호', ''), ('PX00012', 1, '01-1', 'B', '수화인명', ''),
  ('PX00012', 1, '02-1', 'C', '수화인우편번호', ''), ('PX00012', 1, '03-1', 'D', '수화인주소1', ''),
  ('PX00012', 1, '03-2', 'E', '수화인주소2', ''), ('PX00012', 1, '04-2', 'F', '수화인핸드폰번호', ''),
  ('PX00012', 1, '22-1', 'G', '상품명', ''), ('PX00012', 1, '24-1', 'H', '상품수량', ''),
  ('PX00012', 1, '25-1', 'I', '상품금액', ''), ('PX00012', 1, '10-27', 'J', '박스수량', ''),
  ('PX00012', 1, '10-2', 'K', '실중량', ''), ('PX00012', 1, '26-1', 'L', '내품단가', ''),
  ('PX00012', 1, '27-1', 'M', '품목개수', ''), ('PX00012', 1, '41-2', 'N', 'HS코드', ''),
  ('PX00012', 1, '50-1', 'O', '판매자유형', ''), ('PX00012', 1, '50-2', 'P', '판매자등록부호', ''),
  ('PX00012', 1, '50-3', 'Q', '판매자상호', ''), ('PX00012', 1, '50-4', 'R', '구매대행자등록부호', ''),
  ('PX00012', 1, '50-5', 'S', '구매대행자상호', ''), ('PX00012', 1, '50-6', 'T', '판매중개자부호', ''),
  ('PX00012', 1, '50-7', 'U', '판매중개자상호', ''), ('PX00012', 1, '51-1', 'V', '화물거래유형', ''),
  ('PX00012', 1, '51-2', 'W', '받는이구분', ''), ('PX00012', 1, '51-3', 'X', '사이트주소', ''),
  ('PX00012', 1, '52-1', 'Y', '개인통관부호', ''), ('PX00012', 1, '52-2', 'Z', '발송국가', ''),
  ('PX00012', 1, '52-3', 'AA', '송화인영문명', ''), ('PX00012', 1, '52-4', 'AB', '송화인영문주소', ''),
  ('PX00012', 1, '52-5', 'AC', '송화인도시코드', ''), ('PX00012', 1, '52-6', 'AD', '수취인영문명', ''),
  ('PX00012', 1, '52-7', 'AE', '수취인영문주소', ''), ('PX00012', 1, '52-8', 'AF', '수취인국가', ''),
  ('PX00012', 1, '52-9', 'AG', '수취인도시코드', ''), ('PX00012', 1, '53-1', 'AH', '신고용상품명', ''),
  ('PX00012', 1, '53-2', 'AI', '통지처국가', ''), ('PX00012', 1, '53-3', 'AJ', '통지처도시코드', ''),
  ('PX00012', 1, '53-4', 'AK', '화물운송주선자부호', ''),
  ('PX00012', 1, '04-1', 'AL', '수화인전화번호', '');

-- The order files' addresses are served: by the couriers 01, 04 and 44 (J711) and by 12 (J707).
INSERT INTO J711 (ZIPCDE) VALUES ('04524'), ('15850'), ('21554') ON DUPLICATE KEY UPDATE ZIPCDE = VALUES(ZIPCDE);
UPDATE J707 SET YESNO2 = 'Y' WHERE ZIPCDE IN ('04524', '06164', '06236', '15850', '21554');
