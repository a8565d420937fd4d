-- Today's arrivals at the demo terminal 22600003 (login `terminal`) that the
-- terminal could not assign: labels the system does not know, three without a
-- customer and one assigned since. The generated data adds arrivals of known
-- waybills over the last days (docs/data.md).
INSERT INTO M008 (INPDAT, TLRCDE, DUNCDE, CUSCDE, WIPGBN) VALUES
  (DATE_FORMAT(CURDATE(), '%Y%m%d'), '22600003', '610000000014', '미등록', '1'),
  (DATE_FORMAT(CURDATE(), '%Y%m%d'), '22600003', '610000000025', NULL, '2'),
  (DATE_FORMAT(CURDATE(), '%Y%m%d'), '22600003', '610000000040', '미등록', '3'),
  (DATE_FORMAT(CURDATE(), '%Y%m%d'), '22600003', '610000000036', 'PX00001', '3');
