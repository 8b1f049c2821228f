import './index.css';
import { start } from './core/app/start';

start();
