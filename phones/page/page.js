// The phone page: shows the table as this link may see it and sends its
// presses. Everything it shows comes from the program; it decides nothing.
"use strict";
(function () {
  const $ = (id) => document.getElementById(id);
  let texts = {};
  let seat = null;
  let socket = null;
  let retry = 0;
  let stopped = false;
  let last = null;

  const t = (key, ...args) => {
    let s = texts[key] || "";
    args.forEach((a, i) => { s = s.split("%" + (i + 1)).join(String(a)); });
    return s;
  };
  const callName = (value) => (value === "21" ? t("top") || "Vorlik (21)" : value);

  function say(id, text) {
    const el = $(id);
    if (el.textContent !== text) el.textContent = text;
  }

  function send(message) {
    if (socket && socket.readyState === WebSocket.OPEN) socket.send(JSON.stringify(message));
  }

  function press(button, value) {
    const m = { v: 1, type: "press", button: button };
    if (value !== undefined) m.value = value;
    say("alert", "");
    send(m);
  }

  function applyTexts() {
    document.title = t("title");
    say("title", t("title"));
    $("throw").textContent = t("throw");
    $("show").textContent = t("show");
    $("liar").textContent = t("liar");
    say("callsHead", t("calls"));
    say("scoreHead", t("scoreboard"));
    $("actions").classList.toggle("hidden", seat === null);
  }

  function showState(s) {
    last = s;
    const seats = s.seats;
    const mine = seat !== null ? seats[seat] : null;
    say("who", mine ? t("you", mine.name) + " · " + t("points", mine.points) : t("watching"));
    if (!s.running) say("turn", s.last && s.last.winner !== null ? t("over") : t("noGame"));
    else if (s.current === seat) say("turn", t("yourTurn"));
    else say("turn", t("turnOf", seats[s.current].name));
    say("call", s.call ? t("standing", callName(s.call.value)) : t("noCall"));
    let dice = "";
    if (s.dice) dice = t("yourDice", s.dice[0], s.dice[1]);
    else if (s.shown) dice = t("shown", s.shown[0], s.shown[1]);
    else if (seat !== null && s.current === seat && s.buttons.show) dice = t("diceHidden");
    say("dice", dice);

    const b = s.buttons;
    $("throw").disabled = !b.throw;
    $("show").disabled = !b.show;
    $("liar").disabled = !b.liar;
    const calls = $("calls");
    const wanted = b.calls.join(",");
    if (calls.dataset.calls !== wanted) {
      const hadFocus = calls.contains(document.activeElement);
      calls.textContent = "";
      b.calls.forEach((value) => {
        const button = document.createElement("button");
        button.type = "button";
        button.textContent = callName(value);
        if (value === "21") button.className = "top";
        button.addEventListener("click", () => press("call", value));
        calls.appendChild(button);
      });
      calls.dataset.calls = wanted;
      if (hadFocus && calls.firstChild) calls.firstChild.focus();
    }
    $("callsHead").classList.toggle("hidden", b.calls.length === 0);

    const list = $("scores");
    list.textContent = "";
    seats.forEach((each, i) => {
      if (each.kind === "none") return;
      const li = document.createElement("li");
      li.textContent = each.name + ": " + t("points", each.points);
      if (s.running && s.current === i) li.className = "current";
      else if (!each.live) li.className = "out";
      list.appendChild(li);
    });
    if (s.news) say("news", s.news);
  }

  // The link plays no more from this page: it says why and offers no button.
  function stop(key) {
    stopped = true;
    say("alert", t(key));
    ["throw", "show", "liar"].forEach((id) => { $(id).disabled = true; });
    $("calls").textContent = "";
    $("calls").dataset.calls = "";
  }

  function closed(event) {
    socket = null;
    if (stopped) return;  // taken over: already said
    // 1000: the game is over (or the seat was taken, as already told);
    // 1001: the table stopped playing on phones. Anything else: try again.
    if (event.code === 1000) stop("over");
    else if (event.code === 1001 && last) stop("closed");
    if (stopped) return;
    say("alert", t("offline") || "…");
    const wait = Math.min(8000, 1000 * Math.pow(2, retry++));
    setTimeout(connect, wait);
  }

  function received(event) {
    let m;
    try { m = JSON.parse(event.data); } catch (e) { return; }
    if (!m || m.v !== 1) return;
    switch (m.type) {
      case "hello":
        retry = 0;
        seat = m.seat;
        texts = m.texts || {};
        document.documentElement.lang = m.lang || "en";
        applyTexts();
        say("alert", "");
        break;
      case "state":
        showState(m);
        break;
      case "refused":
      case "error":
        say("alert", m.reason);
        break;
      case "taken":
        stop("taken");
        break;
    }
  }

  function connect() {
    if (stopped) return;
    const url = new URL("ws", window.location.href);
    url.protocol = url.protocol === "https:" ? "wss:" : "ws:";
    socket = new WebSocket(url.href);
    socket.addEventListener("message", received);
    socket.addEventListener("close", closed);
  }

  $("throw").addEventListener("click", () => press("throw"));
  $("show").addEventListener("click", () => press("show"));
  $("liar").addEventListener("click", () => press("liar"));
  // A phone that wakes up checks its connection at once.
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "visible" && !socket && !stopped) connect();
  });
  connect();
})();
