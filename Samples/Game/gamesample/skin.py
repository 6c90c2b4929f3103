"""The sample skin: twelve custom styles, style 0 without border or text."""


def offset(left, right, top, bottom):
    return {"m_Left": left, "m_Right": right, "m_Top": top, "m_Bottom": bottom}


def state(colour=(1, 1, 1, 1)):
    return {"m_Background": None, "m_TextColor": {"r": colour[0], "g": colour[1], "b": colour[2], "a": colour[3]}}


def style(name, border=0):
    return {
        "m_Name": name,
        "m_Normal": state(), "m_Hover": state(), "m_Active": state(), "m_Focused": state(),
        "m_OnNormal": state(), "m_OnHover": state(), "m_OnActive": state(), "m_OnFocused": state(),
        "m_Border": offset(border, border, border, border), "m_Padding": offset(0, 0, 0, 0),
        "m_Margin": offset(0, 0, 0, 0), "m_Overflow": offset(0, 0, 0, 0),
        "m_ImagePosition": 0 if name != "Style0" else 2, "m_Alignment": 4, "m_WordWrap": False, "m_Clipping": 1,
        "m_FixedHeight": 0.0, "m_StretchWidth": True}


def skin(path, script_ref):
    styles = [style("Style%d" % i, border=0 if i == 0 else 4) for i in range(12)]
    return {"class": "MonoBehaviour", "name": "GameSkin", "path": path, "fields": {
        "m_Name": "GameSkin", "m_Script": script_ref, "m_Enabled": 1, "m_CustomStyles": styles}}
