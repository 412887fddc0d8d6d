"""End-to-end test harness: the private desktop, the driver and the scenarios."""
