"""The chat room's speech frames, by the speaker's VIP tier."""

from drawing import *

SIDE = 96
# Plain paper, then bronze, silver and gold edges for the higher tiers.
TIERS = {1: ("#6b4526", PAPER), 2: ("#8a5a24", "#f3e2bf"), 3: ("#7d8a96", "#eef0f2"), 4: ("#c89a2c", "#fbefc8")}


def declare(out):
    for tier, (edge, paper) in TIERS.items():
        out.picture(f"chatroom_dialogue_{tier}.png", parchment(SIDE, SIDE, paper, edge), slice=26)
