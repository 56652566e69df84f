"""Little characters and emblems. Each is drawn about the origin and reaches about 50 units from it."""
