-- Demo codes of the terminal inquiries.

-- Residual reasons of the terminals' residual scans (L117.MIINUM), beside the
-- scan reasons of 10_common_codes.sql.
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME, TONJAE) VALUES
  ('T-001', '11', '오도착', '잔류사유', 'Y'),
  ('T-001', '12', '코드오류', '잔류사유', 'Y'),
  ('T-001', '13', '분류오류', '잔류사유', 'Y'),
  ('T-001', '14', '기타(스캔)', '잔류사유', 'Y'),
  ('T-001', '21', '하차전파손', '잔류사유', 'Y'),
  ('T-001', '24', '분실', '잔류사유', 'Y'),
  ('T-001', '25', '기타(하차)', '잔류사유', 'Y'),
  ('T-001', '32', '용적부족', '잔류사유', 'Y'),
  ('T-001', '33', '차량고장', '잔류사유', 'Y'),
  ('T-001', '34', '기타(차량)', '잔류사유', 'Y');

-- Scanning points of the hub terminal: a point's code (REMAR5) is the number
-- its scans carry (L117.POSTSA), here the hub's two generated terminal
-- employees, whose scans hold the demo's residual scans.
INSERT INTO J104 (JOBCDE, CDEKEY, CDENME, JOBNME, TONJAE, NOUSES, REMARK, REMAR2, REMAR5, SORTKY) VALUES
  ('C-025', 'T01', '군포허브 1번 스캔', '터미널점소', 'Y', 'N', '', '', '22640001', '95'),
  ('C-025', 'T02', '군포허브 2번 스캔', '터미널점소', 'Y', 'N', '', '', '22640002', '96');
