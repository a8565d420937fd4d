-- Terminal scans: the pickup, trunk loading, unloading and residual scans the
-- terminals' scanning side records per agency, which the terminal loading and
-- unloading inquiry counts per scan date. The stored scans of a waybill are in
-- L117 (40_delivery_data.sql).
CREATE TABLE L117_TER (
  DUNCDE VARCHAR(20) NOT NULL,
  JNGDAT VARCHAR(8) NOT NULL DEFAULT '' COMMENT 'scan date',
  JNGNUM VARCHAR(4) NOT NULL DEFAULT '' COMMENT 'scan code: 11 pickup, 58 loading, 17 unloading, 61 residual',
  SABUNN VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'scanning agency, L101',
  SABUN1 VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'scanning staff member, G101',
  KEY L117_TER_JNGDAT (JNGDAT, JNGNUM),
  KEY L117_TER_SABUNN (SABUNN, JNGDAT),
  KEY L117_TER_DUNCDE (DUNCDE)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
