-- Demo common codes: the groups the login, the administration screens and
-- the delivery screens read first.

-- Couriers (the courier list is JOBNME '택배사코드' with TONJAE 'Y'), REMAR5
-- the sorting letter. Branch classes Y, S, Z share the group under their own
-- JOBNME, with the class in REMAR2 for the staff lists.
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME, TONJAE, NOUSES, REMARK, REMAR2, REMAR5, SORTKY) VALUES
  ('C-025', '01', '한진택배(직계약)', '택배사코드', 'Y', 'N', '', '', 'S', '01'),
  ('C-025', '02', '우체국택배', '택배사코드', 'Y', 'N', '', '', 'C', '02'),
  ('C-025', '03', 'CJ택배', '택배사코드', 'Y', 'N', '', '', 'D', '03'),
  ('C-025', '04', '한진택배', '택배사코드', 'Y', 'N', '', '', 'H', '04'),
  ('C-025', '05', 'CJ택배(기업)', '택배사코드', 'Y', 'N', '', '', 'J', '05'),
  ('C-025', '06', 'HD택배', '택배사코드', 'Y', 'N', '', '', 'I', '06'),
  ('C-025', '07', 'DL택배', '택배사코드', 'Y', 'N', '', '', 'N', '07'),
  ('C-025', '10', '자체배송', '택배사코드', 'Y', 'N', '', '', 'F', '10'),
  ('C-025', '12', '한진택배(B2C)', '택배사코드', 'Y', 'N', '', '', 'K', '12'),
  ('C-025', '44', '한진택배(반품)', '택배사코드', 'Y', 'N', '', '', 'H', '44'),
  ('C-025', '09', '동방택배(거래중지)', '택배사코드', 'N', 'Y', '', '', '', '09'),
  ('C-025', 'Y', '허브터미널', '지점구분', 'Y', 'N', '', 'Y', 'T', '91'),
  ('C-025', 'S', '서브터미널', '지점구분', 'Y', 'N', '', 'S', 'T', '92'),
  ('C-025', 'Z', '대리점', '지점구분', 'Y', 'N', '', 'Z', 'A', '93');

-- Delivery results.
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME, TONJAE, NOUSES) VALUES
  ('C-001', '01', '배달완료', '배달결과', 'Y', 'N'),
  ('C-001', '02', '배달완료(대리수령)', '배달결과', 'Y', 'N'),
  ('C-001', '05', '미배달', '배달결과', 'Y', 'N');

-- Receiver relations.
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME, TONJAE, NOUSES) VALUES
  ('C-003', '01', '본인', '인수자관계', 'Y', 'N'),
  ('C-003', '02', '가족', '인수자관계', 'Y', 'N'),
  ('C-003', '03', '경비실', '인수자관계', 'Y', 'N'),
  ('C-003', '04', '직장동료', '인수자관계', 'Y', 'N'),
  ('C-003', '05', '무인택배함', '인수자관계', 'Y', 'N'),
  ('C-003', '09', '기타', '인수자관계', 'Y', 'Y');

-- Not-delivered reasons (popups list REMAR4 'Y').
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME, TONJAE, REMAR4) VALUES
  ('C-007', '01', '수취인부재', '미배달사유', 'Y', 'Y'),
  ('C-007', '02', '주소불명', '미배달사유', 'Y', 'Y'),
  ('C-007', '03', '수취거절', '미배달사유', 'Y', 'Y'),
  ('C-007', '04', '연락두절', '미배달사유', 'Y', 'Y'),
  ('C-007', '05', '천재지변', '미배달사유', 'Y', 'Y'),
  ('C-007', '99', '전산오류', '미배달사유', 'Y', 'N');

-- Pickup kinds and fare classes.
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME, TONJAE) VALUES
  ('C-008', '1', '출고', '집하구분', 'Y'),
  ('C-008', '2', '반품집하', '집하구분', 'Y'),
  ('C-008', '3', '교환', '집하구분', 'Y'),
  ('C-010', '1', '선불', '운임구분', 'Y'),
  ('C-010', '2', '착불', '운임구분', 'Y'),
  ('C-010', '3', '신용', '운임구분', 'Y');

-- Not-picked-up reasons.
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME, TONJAE) VALUES
  ('C-030', '01', '물품미준비', '미집하사유', 'Y'),
  ('C-030', '02', '고객부재', '미집하사유', 'Y'),
  ('C-030', '03', '집하취소', '미집하사유', 'Y'),
  ('C-030', '04', '포장불량', '미집하사유', 'Y');

-- Box types, and box names of the return settlement.
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME, TONJAE, REMARK, REMAR2) VALUES
  ('W-006', 'A', '극소', '박스구분', 'Y', '', ''),
  ('W-006', 'B', '소', '박스구분', 'Y', '', ''),
  ('W-006', 'C', '중', '박스구분', 'Y', '', ''),
  ('W-006', 'D', '대', '박스구분', 'Y', '', ''),
  ('W-006', 'S', '특대', '박스구분', 'Y', '', ''),
  ('B-021', 'A', '극소', '박스명', 'Y', '', ''),
  ('B-021', 'B', '소', '박스명', 'Y', '', ''),
  ('B-021', 'C', '중', '박스명', 'Y', '', ''),
  ('B-021', 'D', '대', '박스명', 'Y', '', ''),
  ('B-021', 'S', '특대', '박스명', 'Y', '', '');

-- Ranks of the staff master (REMARK 공통 or 지점).
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME, TONJAE, REMARK) VALUES
  ('I-010', '01', '대표', '직위', 'Y', '공통'),
  ('I-010', '02', '부장', '직위', 'Y', '공통'),
  ('I-010', '03', '과장', '직위', 'Y', '공통'),
  ('I-010', '04', '대리', '직위', 'Y', '공통'),
  ('I-010', '05', '사원', '직위', 'Y', '공통'),
  ('I-010', '06', '지점장', '직위', 'Y', '지점'),
  ('I-010', '07', '배송기사', '직위', 'Y', '지점');

-- Sorting letters.
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME, TONJAE) VALUES
  ('C-047', 'C', '우체국', '분류코드', 'Y'),
  ('C-047', 'D', 'CJ', '분류코드', 'Y'),
  ('C-047', 'H', '한진', '분류코드', 'Y'),
  ('C-047', 'J', 'CJ기업', '분류코드', 'Y'),
  ('C-047', 'S', '한진직계약', '분류코드', 'Y'),
  ('C-047', 'A', '자체권역A', '분류코드', 'Y'),
  ('C-047', 'B', '자체권역B', '분류코드', 'Y'),
  ('C-047', 'T', '터미널권역', '분류코드', 'Y');

-- Scan reasons.
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME, TONJAE) VALUES
  ('T-001', '01', '정상스캔', '스캔사유', 'Y'),
  ('T-001', '02', '파손', '스캔사유', 'Y'),
  ('T-001', '03', '분실', '스캔사유', 'Y'),
  ('T-001', '04', '오분류', '스캔사유', 'Y');

-- Single settings: the last closed month and the fixed barcode number.
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME, TONJAE) VALUES
  ('J-101', 'LB4000', '202610', '마감월', 'Y'),
  ('C-016', '01', '1000000001', '고정바코드번호', 'Y');
