// A text field that drives updates: what is typed stays local and is committed only on Enter or
// when the field loses focus; meanwhile the create form's `formChanged` is raised.
import { useEffect, useState, type FocusEvent, type KeyboardEvent } from 'react';
import { useAppDispatch } from '../../core/store/hooks';
import { setFormChanged } from './createFormSlice';

export function useCommittedText(committed: string, commit: (value: string) => void) {
  const dispatch = useAppDispatch();
  const [text, setText] = useState(committed);
  useEffect(() => setText(committed), [committed]);
  const finish = () => {
    dispatch(setFormChanged(false));
    if (text !== committed) commit(text);
  };
  return {
    value: text,
    onChange: (event: { target: { value: string } }) => {
      setText(event.target.value);
      dispatch(setFormChanged(event.target.value !== committed));
    },
    onBlur: (_event?: FocusEvent) => finish(),
    onKeyDown: (event: KeyboardEvent) => {
      if (event.key === 'Enter') finish();
    },
  };
}
