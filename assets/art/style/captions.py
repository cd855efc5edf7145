"""The words on buttons whose caption changes."""

from drawing import caption

CAPTIONS = {
    "1key_sliver_train": "银两训练", "1key_stone_train": "元宝训练", "activate": "开启", "camp_answer": "答题",
    "camp_fight": "迎战", "camp_help": "帮忙", "cancel": "取消", "charge": "充值", "charge_1": "购买", "close": "关闭",
    "compose": "合成", "dismiss": "解散", "enchant": "强化", "exit": "退出", "get": "领取", "get_2": "已领取",
    "go": "前往", "hire": "招募", "item_open": "打开", "ok": "确定", "retry": "重试", "review_fight": "回放",
    "rob": "抢夺", "sell_2": "出售", "setup": "设置", "up": "提升", "upgreade_1": "进阶",
}


def declare(out):
    for name, words in CAPTIONS.items():
        out.picture(f"btn_text_{name}.png", caption(words))
