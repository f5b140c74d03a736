// The title, laid out in the page by the build, scaled to the browser's
// window and shown as soon as the page is read, before the game has loaded.
import { fit } from './layout.js';

const stage = document.getElementById('stage');
const title = document.getElementById('title');
fit(stage, { width: Number(title.dataset.width), height: Number(title.dataset.height) });
stage.classList.add('fitted');
