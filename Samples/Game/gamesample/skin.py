"""The sample skin: twelve custom styles, style 0 without border or text."""


def offset(left, right, top, bottom):
    return {"m_Left": left, "m_Right": right, "m_Top": top, "m_Bottom": bottom}


def state(colour=(1, 1, 1, 1)):
    return {"m_Background": None, "m_TextColor": {"r": colour[0], "g": colour[1], "b": colour[2], "a": colour[3]}}


def style(name, border=0, background=None, padding=0, alignment=4):
    def look():
        return dict(state(), m_Background=background)
    return {
        "m_Name": name,
        "m_Normal": look(), "m_Hover": look(), "m_Active": look(), "m_Focused": look(),
        "m_OnNormal": look(), "m_OnHover": look(), "m_OnActive": look(), "m_OnFocused": look(),
        "m_Border": offset(border, border, border, border), "m_Padding": offset(padding, padding, 0, 0),
        "m_Margin": offset(0, 0, 0, 0), "m_Overflow": offset(0, 0, 0, 0),
        "m_ImagePosition": 0 if name != "Style0" else 2, "m_Alignment": alignment, "m_WordWrap": False, "m_Clipping": 1,
        "m_FixedHeight": 0.0, "m_StretchWidth": True}


def skin(path, script_ref, field=None):
    """field: the picture behind text fields; labels and fields then draw their text white."""
    styles = [style("Style%d" % i, border=0 if i == 0 else 4) for i in range(12)]
    fields = {"m_Name": "GameSkin", "m_Script": script_ref, "m_Enabled": 1, "m_CustomStyles": styles}
    if field is not None:
        fields["m_label"] = style("label")
        fields["m_textField"] = style("textfield", border=4, background=field, padding=10, alignment=3)
    return {"class": "MonoBehaviour", "name": "GameSkin", "path": path, "fields": fields}
