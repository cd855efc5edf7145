"""The mailbox's marks."""

from drawing import *


def declare(out):
    out.picture("icon_mail.png", round_icon("✉️", size=78, color=JADE))
    out.picture("icon_report.png", round_icon("⚔️", size=78, color=LACQUER))
