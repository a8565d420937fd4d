-- Demo common codes of the delivery data: customer-service records and the
-- sorting letters of the couriers the generated waybills use. The waybills,
-- scans and C/S records themselves come from parvex-datagen (README.md).

-- C/S progress state.
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME, TONJAE) VALUES
  ('C-015', '1', '진행', 'C/S진행구분', 'Y'),
  ('C-015', '2', '완료', 'C/S진행구분', 'Y');

-- C/S processing class.
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME, TONJAE) VALUES
  ('C-024', '01', '고객안내', 'C/S처리구분', 'Y'),
  ('C-024', '02', '대리점이관', 'C/S처리구분', 'Y'),
  ('C-024', '03', '본사처리', 'C/S처리구분', 'Y'),
  ('C-024', '04', '재배송', 'C/S처리구분', 'Y');

-- C/S processing types: REMARK 'S' offered for entry, 'Y' as search
-- conditions; 12, 13 and 20 are the claim types.
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME, TONJAE, REMARK) VALUES
  ('C-032', '01', '배송문의', 'C/S처리유형', 'Y', 'S'),
  ('C-032', '02', '주소변경', 'C/S처리유형', 'Y', 'S'),
  ('C-032', '03', '배송지연', 'C/S처리유형', 'Y', 'Y'),
  ('C-032', '04', '반품요청', 'C/S처리유형', 'Y', 'S'),
  ('C-032', '05', '파손문의', 'C/S처리유형', 'Y', 'S'),
  ('C-032', '06', '분실문의', 'C/S처리유형', 'Y', 'S'),
  ('C-032', '12', '파손클레임', 'C/S처리유형', 'Y', 'S'),
  ('C-032', '13', '분실클레임', 'C/S처리유형', 'Y', 'S'),
  ('C-032', '20', '오배송클레임', 'C/S처리유형', 'Y', 'S');

-- Answer periods.
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME, TONJAE) VALUES
  ('C-055', '1', '당일', '답변기간', 'Y'),
  ('C-055', '2', '익일', '답변기간', 'Y'),
  ('C-055', '3', '3일이내', '답변기간', 'Y');

-- Inquiry types (REMARK 'S' offered) and inquiry categories.
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME, TONJAE, REMARK) VALUES
  ('E-055', '01', '배송조회', '문의유형', 'Y', 'S'),
  ('E-055', '02', '배송지연', '문의유형', 'Y', 'S'),
  ('E-055', '03', '주소변경', '문의유형', 'Y', 'S'),
  ('E-055', '04', '반품/교환', '문의유형', 'Y', 'S'),
  ('E-055', '05', '파손/분실', '문의유형', 'Y', 'S'),
  ('E-055', '06', '기타', '문의유형', 'Y', 'S'),
  ('E-056', '1', '전화', '문의구분', 'Y', ''),
  ('E-056', '2', '게시판', '문의구분', 'Y', ''),
  ('E-056', '3', '방문', '문의구분', 'Y', ''),
  ('E-056', '4', '메일', '문의구분', 'Y', '');

-- Sorting letters of the couriers 06, 07, 10 and 12.
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME, TONJAE) VALUES
  ('C-047', 'I', 'HD', '분류코드', 'Y'),
  ('C-047', 'N', 'DL', '분류코드', 'Y'),
  ('C-047', 'F', '자체배송', '분류코드', 'Y'),
  ('C-047', 'K', '한진B2C', '분류코드', 'Y');
