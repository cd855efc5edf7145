"""The mailbox's marks."""

from art.symbols import crossed_swords, letter
from drawing import *


def declare(out):
    out.picture("icon_mail.png", round_icon(letter(), size=78, color=JADE))
    out.picture("icon_report.png", round_icon(crossed_swords(), size=78, color=LACQUER))
