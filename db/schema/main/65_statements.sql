-- Shipment and pickup statements.

-- The customer's shipping place (a place of L225), shown by the customer
-- shipment status of outgoing waybills; returns show its return place BANCDE.
ALTER TABLE L003
  ADD COLUMN CHLCDE VARCHAR(20) NOT NULL DEFAULT '' COMMENT 'shipping place, L225' AFTER BANCDE;
