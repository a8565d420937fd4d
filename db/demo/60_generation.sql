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
