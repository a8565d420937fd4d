-- Waybill-number blocks in use for each courier the data module numbers itself,
-- each with a prepared next block.
INSERT INTO J110 (TAKCDE, TAKCD1, FIXNUM, USECHK, FRMNUM, TOONUM, CURNUM, NXTNUM, NXTFRM, NXTTOO) VALUES
  ('01', '',  5,   'Y', 100000000, 199999999, 100000000, 6,   100000000, 199999999),
  ('02', '2', 0,   'Y', 0,         4999,      0,         0,   5000,      9999),
  ('02', '3', 0,   'Y', 0,         4999,      0,         0,   5000,      9999),
  ('02', '4', 0,   'Y', 0,         4999,      0,         0,   5000,      9999),
  ('04', '',  51,  'Y', 0,         499999999, 0,         52,  0,         499999999),
  ('08', '3', 0,   'Y', 0,         49999,     0,         0,   50000,     99999),
  ('10', '2', 0,   'Y', 0,         49999,     0,         0,   50000,     99999),
  ('10', '3', 0,   'Y', 0,         49999,     0,         0,   50000,     99999),
  ('12', '',  123, 'Y', 0,         4999999,   0,         124, 0,         4999999);

INSERT INTO J102 (ALPHAB) VALUES ('AA');
