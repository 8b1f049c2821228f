// Every slice of the application store, by its store key.
import { userReducer } from '../auth/userSlice';
import { notificationsReducer } from '../notifications/notificationsSlice';
import { uiReducer } from '../shell/uiSlice';
import { createFormReducer } from '../../operations/kitform/createFormSlice';
import { laterReducers } from './laterSlices';
import { qvReducer } from './qv/qvSlice';

export const sliceReducers = {
  qv: qvReducer,
  user: userReducer,
  ui: uiReducer,
  notifications: notificationsReducer,
  ...laterReducers,
  ark: createFormReducer,
};
