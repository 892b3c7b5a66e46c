"""What the content generators share: writing a content file and a UI element's record."""
import json
import os


def write_json(root, path, data, ascii_only=True):
    """Writes `data` as content/<path>.json under `root`, one-space indented, with a final newline."""
    full = os.path.join(root, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as out:
        json.dump(data, out, indent=1, ensure_ascii=ascii_only)
        out.write("\n")


def element(anchor_min, anchor_max, pivot, position, size):
    """A UI element: its anchors, pivot, position and size."""
    return {"$type": "Engine.UI.UiElement", "AnchorMin": anchor_min, "AnchorMax": anchor_max, "Pivot": pivot,
            "AnchoredPosition": position, "SizeDelta": size}
