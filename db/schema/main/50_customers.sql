-- Customers and their order-sheet layouts: the customer master with its
-- courier settings, box-type amounts, options and sender titles, and the
-- layouts that map a customer's order-file columns to order fields. Every
-- column has a default, so rows written by other parts (the courier save, the
-- data generators) need name only what they know. Text columns default to the
-- empty text ("not set"; ENDDAT = '' is an active customer), amounts to 0.

-- Customer master, one row per customer. Codes given out by the system are
-- "PX" and 5 digits; 'SYS0001' is reserved for the layout templates and is
-- never a customer. The customer's own box type is WUNTYP with CUSDAN
-- (credit), PIKAMT (collect) and BANDAN (return); further box types are rows
-- of HJCHKAMT.
CREATE TABLE L003 (
  CUSCDE VARCHAR(13) NOT NULL,
  CUSNME VARCHAR(30) NOT NULL DEFAULT '',
  OWNNME VARCHAR(12) NOT NULL DEFAULT '' COMMENT 'representative',
  CUSNUM VARCHAR(25) NOT NULL DEFAULT '' COMMENT 'business registration number',
  EUBTAE VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'business category',
  JONMOK VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'business item',
  ITMNME VARCHAR(54) NOT NULL DEFAULT '' COMMENT 'main goods',
  CUSTEL VARCHAR(16) NOT NULL DEFAULT '' COMMENT 'telephone, printed on the waybills',
  CUSFAX VARCHAR(16) NOT NULL DEFAULT '',
  CUSZIP VARCHAR(7) NOT NULL DEFAULT '' COMMENT 'return-place zip, without dash',
  CUSADD VARCHAR(70) NOT NULL DEFAULT '' COMMENT 'return-place address',
  CUSAD1 VARCHAR(54) NOT NULL DEFAULT '' COMMENT 'return-place address detail',
  BANZIP VARCHAR(7) NOT NULL DEFAULT '' COMMENT 'return zip',
  BANCDE VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'return place, L225',
  OPNDAT VARCHAR(8) NOT NULL DEFAULT '' COMMENT 'service start',
  ENDDAT VARCHAR(8) NOT NULL DEFAULT '' COMMENT 'end of service, empty while active',
  CHLDAT VARCHAR(8) NOT NULL DEFAULT '' COMMENT 'first shipping date',
  CUSDAN INT NOT NULL DEFAULT 0 COMMENT 'credit unit price of WUNTYP (unit delivery fee)',
  CUSDA1 INT NOT NULL DEFAULT 0 COMMENT 'second unit delivery fee',
  PIKAMT INT NOT NULL DEFAULT 0 COMMENT 'collect amount of WUNTYP',
  BANDAN INT NOT NULL DEFAULT 0 COMMENT 'return delivery fee of WUNTYP',
  AIRAMT INT NOT NULL DEFAULT 0 COMMENT 'air surcharge',
  DOOAMT INT NOT NULL DEFAULT 0 COMMENT 'ferry surcharge',
  BOOAMT INT NOT NULL DEFAULT 0 COMMENT 'social-agreement cost per parcel',
  WUNTYP VARCHAR(2) NOT NULL DEFAULT '' COMMENT 'own box type, J104 W-006',
  BALGII VARCHAR(10) NOT NULL DEFAULT '' COMMENT 'origin code, J104 B-001',
  CJADDR VARCHAR(12) NOT NULL DEFAULT '' COMMENT 'contract code with the courier',
  TAKCDE VARCHAR(4) NOT NULL DEFAULT '' COMMENT 'courier, J104 C-025',
  CTCBAE VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'delivery class: G next-day, D/E same-day or night (YAAGAN)',
  YAAGAN VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'Y: night delivery',
  GIPSAB VARCHAR(16) NOT NULL DEFAULT '' COMMENT 'pickup agency, L101.SABUNN',
  BIZSAB VARCHAR(16) NOT NULL DEFAULT '' COMMENT 'sales agency, L101.SABUNN',
  BIZSA2 VARCHAR(16) NOT NULL DEFAULT '' COMMENT 'second sales agency',
  GIPSUR DECIMAL(9,2) NOT NULL DEFAULT 0 COMMENT 'pickup commission rate, %',
  GIPSUW INT NOT NULL DEFAULT 0 COMMENT 'pickup commission amount',
  BIZSUR DECIMAL(9,2) NOT NULL DEFAULT 0 COMMENT 'sales commission rate, %',
  BIZSUW INT NOT NULL DEFAULT 0 COMMENT 'sales commission amount',
  BAESAB VARCHAR(16) NOT NULL DEFAULT '' COMMENT 'employee delivering the returns',
  GIPCDE VARCHAR(16) NOT NULL DEFAULT '' COMMENT 'pickup point, matched against the user''s employee number',
  LVLCDE VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'organisation level, 4 characters a level',
  CUSCD1 VARCHAR(13) NOT NULL DEFAULT '' COMMENT 'head customer',
  BISGBN VARCHAR(13) NOT NULL DEFAULT '' COMMENT 'billing group of the external waybill ranges (J127)',
  BOOJUN VARCHAR(2) NOT NULL DEFAULT '' COMMENT 'guarantee insurance held, J104 C-038',
  BOOSIN VARCHAR(2) NOT NULL DEFAULT '' COMMENT 'guarantee insurance applied for, J104 C-038',
  CUSMAL VARCHAR(60) NOT NULL DEFAULT '' COMMENT 'e-mail, recipient of the login mail',
  TAXDAT VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'day of the month of the tax invoice',
  TAXMAN VARCHAR(60) NOT NULL DEFAULT '' COMMENT 'contact person',
  TAXNME VARCHAR(30) NOT NULL DEFAULT '' COMMENT 'prime contractor''s business name',
  DEFZIP VARCHAR(7) NOT NULL DEFAULT '' COMMENT 'tax-invoice zip',
  DEFADD VARCHAR(70) NOT NULL DEFAULT '' COMMENT 'tax-invoice address',
  DEFAD1 VARCHAR(54) NOT NULL DEFAULT '' COMMENT 'tax-invoice address detail',
  GAEJAA VARCHAR(30) NOT NULL DEFAULT '' COMMENT 'bank account',
  KGBOXT VARCHAR(60) NOT NULL DEFAULT '' COMMENT 'Y: registers customs information',
  APICHK VARCHAR(60) NOT NULL DEFAULT '' COMMENT 'Y: ships through the API',
  TONBIZ VARCHAR(60) NOT NULL DEFAULT '' COMMENT 'customs broker: 0-based position in the J104 B-002 list, -1 none',
  EXTNME VARCHAR(50) NOT NULL DEFAULT '' COMMENT 'exporter name (English)',
  EXTTEL VARCHAR(30) NOT NULL DEFAULT '' COMMENT 'exporter telephone',
  EXTADD VARCHAR(200) NOT NULL DEFAULT '' COMMENT 'exporter address (English)',
  LEEFML VARCHAR(20) NOT NULL DEFAULT '',
  PRNJUM VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'Y: the customer name is printed',
  PRNADD VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'Y: the customer address is printed',
  BULCHK VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'Y: the customer''s own delivery-area list (J737) is in force',
  JUNDAM VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'Y: dedicated courier handling',
  LAYTYP VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'B: the manual waybill screen shows sender columns',
  FIXLAY VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'Y: sender titles fixed, customer users may not change them',
  MATSON VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'Y: sender addition and sender print from order data blocked',
  GYEGBN VARCHAR(2) NOT NULL DEFAULT '' COMMENT 'generation option preset for customer users',
  GEARAE VARCHAR(2) NOT NULL DEFAULT '' COMMENT 'generation option preset for customer users',
  PRIMARY KEY (CUSCDE),
  KEY L003_BIZSAB (BIZSAB),
  KEY L003_GIPSAB (GIPSAB),
  KEY L003_LVLCDE (LVLCDE)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Options of a customer: waybill printing, bundling of order rows and how
-- its order files are read. SONPRN is a number, MUKAMT a number as text.
CREATE TABLE L004 (
  CUSCDE VARCHAR(13) NOT NULL,
  LAYTYP VARCHAR(4) NOT NULL DEFAULT '' COMMENT 'print layout, J104 C-026',
  MUKGBN VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'Y: bundling on',
  MUKAMT VARCHAR(12) NOT NULL DEFAULT '0' COMMENT 'goods amount from which a bundle becomes credit',
  SONPRN INT NOT NULL DEFAULT 0 COMMENT '1: sender printed from the order data',
  ORDPRN VARCHAR(1) NOT NULL DEFAULT '' COMMENT '1: order number printed',
  AMTPRN VARCHAR(1) NOT NULL DEFAULT '',
  GAEPRN VARCHAR(1) NOT NULL DEFAULT '',
  MUKFIL VARCHAR(2) NOT NULL DEFAULT '' COMMENT 'bundling key, 0 to 5',
  GUUMSK VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'item separator of the order files',
  EXLGBN VARCHAR(1) NOT NULL DEFAULT '1' COMMENT '0: layout columns by letters, else by the title row',
  MULTII VARCHAR(1) NOT NULL DEFAULT '' COMMENT '1: sender titles offered at generation',
  MUKSRT VARCHAR(1) NOT NULL DEFAULT '' COMMENT '1: rows not sorted before bundling',
  MUKOPT VARCHAR(1) NOT NULL DEFAULT '' COMMENT '1: options of the first row only',
  DUNPRN VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'Y: the customer uploads its own waybill data',
  OPNBAT VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'Y: order-sheet copy with the waybill numbers',
  BTOPON VARCHAR(2) NOT NULL DEFAULT '' COMMENT 'selling solution, 0-based position',
  CODBAR VARCHAR(1) NOT NULL DEFAULT '',
  GAATEL VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'Y: sender zip refinement on order upload',
  FRTOUT VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'N: the first row is a title row',
  OPTSRT VARCHAR(1) NOT NULL DEFAULT '',
  SINMII VARCHAR(1) NOT NULL DEFAULT '',
  MUNGUU VARCHAR(1) NOT NULL DEFAULT '',
  LABOOL VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'Y: layout name printed',
  ITMRMK VARCHAR(70) NOT NULL DEFAULT '' COMMENT 'text added to the goods line',
  LADBYN VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'N: a file''s rows written in one transaction',
  YUNCHK VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'linked waybills for long item lists',
  BANGBN VARCHAR(10) NOT NULL DEFAULT '' COMMENT 'Y: shipment-kind choice hidden at generation',
  BARFNT VARCHAR(1) NOT NULL DEFAULT '',
  BOXSHW VARCHAR(1) NOT NULL DEFAULT '',
  FNTTY2 VARCHAR(1) NOT NULL DEFAULT '' COMMENT '2: bundling box shown at generation',
  CHKBUL VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'read by generation, set outside the program',
  PRIMARY KEY (CUSCDE)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Courier settings of a customer, at most one row each.
CREATE TABLE L005 (
  CUSCDE VARCHAR(13) NOT NULL,
  TAKCDE VARCHAR(4) NOT NULL DEFAULT '' COMMENT 'courier, J104 C-025',
  FIXBAR VARCHAR(1) NOT NULL DEFAULT '',
  SNJUSE VARCHAR(1) NOT NULL DEFAULT '',
  BANTAK VARCHAR(4) NOT NULL DEFAULT '' COMMENT 'courier for returns',
  PSTLOC VARCHAR(1) NOT NULL DEFAULT '' COMMENT '1: another fare class when numbering',
  DOOAIR VARCHAR(1) NOT NULL DEFAULT '',
  PRIMARY KEY (CUSCDE)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Sender titles: other sender identities of a customer under two-letter
-- codes "AA" to "ZZ".
CREATE TABLE L008 (
  CUSCDE VARCHAR(13) NOT NULL,
  SNDCDE VARCHAR(2) NOT NULL,
  SNDNME VARCHAR(30) NOT NULL DEFAULT '',
  SNDZIP VARCHAR(7) NOT NULL DEFAULT '' COMMENT 'without dash',
  SNDAD1 VARCHAR(70) NOT NULL DEFAULT '',
  SNDAD2 VARCHAR(70) NOT NULL DEFAULT '',
  SNDTEL VARCHAR(16) NOT NULL DEFAULT '',
  PRIMARY KEY (CUSCDE, SNDCDE)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Amounts of a customer's further box types (its own type is in L003).
CREATE TABLE HJCHKAMT (
  CUSCDE VARCHAR(13) NOT NULL,
  HJBOXT VARCHAR(2) NOT NULL COMMENT 'box type, J104 W-006',
  SINDAN INT NOT NULL DEFAULT 0 COMMENT 'credit unit price',
  CHKAMT INT NOT NULL DEFAULT 0 COMMENT 'collect amount',
  BANDAN INT NOT NULL DEFAULT 0 COMMENT 'return unit price',
  PRIMARY KEY (CUSCDE, HJBOXT)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Order-sheet layout header, one row per customer and layout number.
-- Numbers from 900 up are open-market layouts (the market's J104 M-300
-- code). JOBTAB names the field catalogue (J104 group C-031, B-031 or D-031);
-- a layout made without one offers no field. TYPE01 to TYPE07 hold column
-- letters of the order file.
CREATE TABLE J117 (
  CUSCDE VARCHAR(13) NOT NULL,
  CUSSLN INT NOT NULL,
  LAYNME VARCHAR(30) NOT NULL DEFAULT '',
  REMARK VARCHAR(50) NOT NULL DEFAULT '',
  JOBTAB VARCHAR(10) NOT NULL DEFAULT '',
  TYPE01 VARCHAR(4) NOT NULL DEFAULT '' COMMENT 'waybill column',
  TYPE02 VARCHAR(4) NOT NULL DEFAULT '' COMMENT 'upload condition: consignee name',
  TYPE03 VARCHAR(4) NOT NULL DEFAULT '' COMMENT 'upload condition: consignee address 1',
  TYPE04 VARCHAR(4) NOT NULL DEFAULT '' COMMENT 'upload condition: consignee address 2',
  TYPE05 VARCHAR(4) NOT NULL DEFAULT '' COMMENT 'upload condition: consignee telephone',
  TYPE06 VARCHAR(4) NOT NULL DEFAULT '' COMMENT 'extra-fare column',
  TYPE07 VARCHAR(4) NOT NULL DEFAULT '' COMMENT 'upload condition: order number',
  PGAROO VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'Y: products listed across',
  GUUMSK VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'item separator',
  JNGBOK VARCHAR(1) NOT NULL DEFAULT '' COMMENT 'Y: option line break',
  PRIMARY KEY (CUSCDE, CUSSLN)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Matching of a layout: one row per catalogue field matched to a file column.
CREATE TABLE J118 (
  CUSCDE VARCHAR(13) NOT NULL,
  CUSSLN INT NOT NULL,
  MATCDE VARCHAR(20) NOT NULL COMMENT 'catalogue field, J104.CDEKEY of the layout''s JOBTAB',
  EXLCDE VARCHAR(4) NOT NULL DEFAULT '' COMMENT 'column letters',
  EXLNME VARCHAR(200) NOT NULL DEFAULT '' COMMENT 'column title',
  DELCDE VARCHAR(500) NOT NULL DEFAULT '' COMMENT 'characters to remove',
  PRIMARY KEY (CUSCDE, CUSSLN, MATCDE)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Title row of a layout's order file as last loaded: one row per file column,
-- always the whole row ("공란" for a blank title).
CREATE TABLE J119 (
  CUSCDE VARCHAR(13) NOT NULL,
  CUSSLN INT NOT NULL,
  EXLSER INT NOT NULL COMMENT 'column position from 1',
  EXLNME VARCHAR(200) NOT NULL DEFAULT '',
  EXLCDE VARCHAR(4) NOT NULL DEFAULT '' COMMENT 'column letters',
  PRIMARY KEY (CUSCDE, CUSSLN, EXLSER)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Login ids of customers, removed with the customer's logins.
CREATE TABLE L002 (
  USERID VARCHAR(25) NOT NULL,
  PRIMARY KEY (USERID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Monthly prices and commissions of a customer, kept by the settlement screens
-- and removed with the customer.
CREATE TABLE L010 (
  JUKDAT VARCHAR(6) NOT NULL COMMENT 'month YYYYMM',
  CUSCDE VARCHAR(13) NOT NULL,
  CUSDAN INT NOT NULL DEFAULT 0 COMMENT 'parcel unit price',
  BANDAN INT NOT NULL DEFAULT 0 COMMENT 'return unit price',
  BANSUU INT NOT NULL DEFAULT 0 COMMENT 'return completion fee',
  GIPSAB VARCHAR(16) NOT NULL DEFAULT '' COMMENT 'pickup employee, L101.SABUNN',
  GIPSUR DECIMAL(9,2) NOT NULL DEFAULT 0 COMMENT 'pickup commission rate, %',
  GIPSUW INT NOT NULL DEFAULT 0 COMMENT 'pickup commission amount',
  BIZSAB VARCHAR(16) NOT NULL DEFAULT '' COMMENT 'sales employee, L101.SABUNN',
  BIZSUR DECIMAL(9,2) NOT NULL DEFAULT 0 COMMENT 'sales commission rate, %',
  BIZSUW INT NOT NULL DEFAULT 0 COMMENT 'sales commission amount',
  BAESAB VARCHAR(16) NOT NULL DEFAULT '' COMMENT 'return delivery employee, L101.SABUNN',
  PRIMARY KEY (JUKDAT, CUSCDE),
  KEY L010_CUSCDE (CUSCDE)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
