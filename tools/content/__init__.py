"""Turns the hand-written sources in assets/content into the client's data tables. See docs/content.md."""
